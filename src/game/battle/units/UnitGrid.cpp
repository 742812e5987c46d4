#include "game/battle/units/UnitGrid.h"

#include <algorithm>

namespace game {

namespace {

/// Metres. Fighters stand a pace or two apart, so the nearest enemy is mostly within the cell or the next.
constexpr float CellSize = 2;
/// However far the points are spread, the cells are no more than this many a side.
constexpr int MostCells = 64;

}  // namespace

void UnitGrid::Build(std::span<const Vec3> points) {
    _cellOfPoint.clear();
    _points.clear();
    _columns = _rows = 0;
    if (points.empty()) return;

    Vec2 low{points.front().x, points.front().z};
    Vec2 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, Vec2(point.x, point.z));
        high = glm::max(high, Vec2(point.x, point.z));
    }
    const Vec2 extent = high - low;
    _origin = low;
    _size = std::max({CellSize, extent.x / (MostCells - 1), extent.y / (MostCells - 1)});
    _columns = std::min(MostCells, static_cast<int>(extent.x / _size) + 1);
    _rows = std::min(MostCells, static_cast<int>(extent.y / _size) + 1);

    _starts.assign(static_cast<std::size_t>(_columns * _rows) + 1, 0);
    for (const Vec3& point : points) {
        // The highest point may round to just past the last cell.
        const int column = std::min(static_cast<int>((point.x - _origin.x) / _size), _columns - 1);
        const int row = std::min(static_cast<int>((point.z - _origin.y) / _size), _rows - 1);
        _cellOfPoint.push_back(row * _columns + column);
        ++_starts[static_cast<std::size_t>(_cellOfPoint.back()) + 1];
    }
    for (std::size_t cell = 1; cell < _starts.size(); ++cell) _starts[cell] += _starts[cell - 1];
    _points.resize(points.size());
    std::vector<std::uint32_t> next(_starts.begin(), _starts.end() - 1);
    for (std::size_t point = 0; point < points.size(); ++point) {
        _points[next[static_cast<std::size_t>(_cellOfPoint[point])]++] = static_cast<std::uint32_t>(point);
    }
}

int UnitGrid::CellOf(Vec3 point) const {
    const float column = std::floor((point.x - _origin.x) / _size);
    const float row = std::floor((point.z - _origin.y) / _size);
    // Compared as floats, so that no distance overflows an int.
    if (!(column >= 0 && row >= 0 && column < static_cast<float>(_columns) && row < static_cast<float>(_rows)))
        return -1;
    return static_cast<int>(row) * _columns + static_cast<int>(column);
}

float UnitGrid::Reach(Vec3 from, int column, int row) const {
    const Vec2 low = _origin + Vec2(static_cast<float>(column), static_cast<float>(row)) * _size;
    const Vec2 gap = glm::max(glm::max(low - Vec2(from.x, from.z), Vec2(from.x, from.z) - (low + _size)), Vec2(0));
    return glm::dot(gap, gap);
}

}  // namespace game
