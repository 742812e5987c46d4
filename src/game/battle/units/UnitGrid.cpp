#include "game/battle/units/UnitGrid.h"

#include <algorithm>

namespace game {

namespace {

/// Metres. Fighters stand a pace or two apart, so the nearest enemy is mostly within the cell or the next.
constexpr float CellSize = 2;
/// However far the points are spread, the cells are no more than this many a side.
constexpr int MostCells = 64;
static_assert(MostCells <= 64, "a row's filled cells are told by the bits of one word");
/// Metres of cells laid beyond the points on every side, so that those who walk out of the spread, or come in at its
/// edge, still find a cell.
constexpr float Room = 8;

}  // namespace

void UnitGrid::Lay(std::span<const Vec3> points) {
    for (std::vector<Member>& cell : _cells) cell.clear();
    _cellOfPoint.clear();
    _placeInCell.clear();
    _columns = _rows = 0;
    if (points.empty()) return;

    Vec2 low{points.front().x, points.front().z};
    Vec2 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, Vec2(point.x, point.z));
        high = glm::max(high, Vec2(point.x, point.z));
    }
    low -= Room;
    high += Room;
    const Vec2 extent = high - low;
    _origin = low;
    _size = std::max({CellSize, extent.x / (MostCells - 1), extent.y / (MostCells - 1)});
    _columns = std::min(MostCells, static_cast<int>(extent.x / _size) + 1);
    _rows = std::min(MostCells, static_cast<int>(extent.y / _size) + 1);
    _cells.resize(static_cast<std::size_t>(_columns * _rows));
    _filled.assign(static_cast<std::size_t>(_rows), 0);
}

void UnitGrid::Add(std::uint32_t index, Vec3 point, std::uint32_t tag) {
    if (index >= _cellOfPoint.size()) {
        _cellOfPoint.resize(index + 1, Nowhere);
        _placeInCell.resize(index + 1, 0);
    }
    const int cell = CellOf(point);
    std::vector<Member>& members = _cells[static_cast<std::size_t>(cell)];
    _cellOfPoint[index] = cell;
    _placeInCell[index] = static_cast<std::uint32_t>(members.size());
    members.push_back({point, index, tag});
    _filled[static_cast<std::size_t>(cell / _columns)] |= std::uint64_t{1} << (cell % _columns);
}

void UnitGrid::Remove(std::uint32_t index) {
    std::vector<Member>& members = _cells[static_cast<std::size_t>(_cellOfPoint[index])];
    // The last of the cell takes the place of the one that goes: the order within a cell makes no difference.
    const std::uint32_t place = _placeInCell[index];
    members[place] = members.back();
    _placeInCell[members[place].index] = place;
    members.pop_back();
    if (members.empty()) {
        const int cell = _cellOfPoint[index];
        _filled[static_cast<std::size_t>(cell / _columns)] &= ~(std::uint64_t{1} << (cell % _columns));
    }
    _cellOfPoint[index] = Nowhere;
}

bool UnitGrid::Move(std::uint32_t index, Vec3 point) {
    const int cell = CellOf(point);
    Member& member = _cells[static_cast<std::size_t>(_cellOfPoint[index])][_placeInCell[index]];
    if (cell == _cellOfPoint[index]) {
        member.point = point;
        return true;
    }
    const std::uint32_t tag = member.tag;
    Remove(index);
    if (cell == Nowhere) return false;
    Add(index, point, tag);
    return true;
}

int UnitGrid::CellOf(Vec3 point) const {
    const float column = std::floor((point.x - _origin.x) / _size);
    const float row = std::floor((point.z - _origin.y) / _size);
    // Compared as floats, so that no distance overflows an int.
    if (!(column >= 0 && row >= 0 && column < static_cast<float>(_columns) && row < static_cast<float>(_rows)))
        return Nowhere;
    return static_cast<int>(row) * _columns + static_cast<int>(column);
}

float UnitGrid::Reach(Vec3 from, int column, int row) const {
    const Vec2 low = _origin + Vec2(static_cast<float>(column), static_cast<float>(row)) * _size;
    const Vec2 gap = glm::max(glm::max(low - Vec2(from.x, from.z), Vec2(from.x, from.z) - (low + _size)), Vec2(0));
    return glm::dot(gap, gap);
}

}  // namespace game
