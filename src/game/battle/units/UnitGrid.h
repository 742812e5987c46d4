#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/Prelude.h"

namespace game {

/// Points on the ground, sorted into square cells, so that a search for the nearest one need measure only those in
/// cells that could hold one nearer than the best found so far. Height is left out, so a cell's reach is never more
/// than the true distance. Points come, go and move one at a time, each known by an index of its own.
class UnitGrid {
public:
    /// A point as its cell keeps it: where it is, and a number that its owner gave it, so that a search can pass over
    /// most of those it is offered without looking anything up elsewhere.
    struct Member {
        Vec3 point;
        std::uint32_t index;
        std::uint32_t tag;
    };

    /// Lays empty cells over the spread of `points` on the ground, with room round it to move in. Every point must be
    /// finite. Points so far apart that the room rounds away may lie outside every cell.
    void Lay(std::span<const Vec3> points);

    /// Whether a point there would lie in a cell. Only those can be added or moved to.
    bool Covers(Vec3 point) const { return CellOf(point) >= 0; }

    /// Takes a point that `Covers`, under an index that no point in the grid has.
    void Add(std::uint32_t index, Vec3 point, std::uint32_t tag = 0);
    /// Lets go of a point that is in the grid.
    void Remove(std::uint32_t index);
    /// Sorts a point in the grid into the cell where it now lies, under the same tag; false, and the point let go, when
    /// it `Covers` none.
    bool Move(std::uint32_t index, Vec3 point);

    /// Offers each point (a `Member`) in each cell that comes within √`best` of `from`, rings of cells about it in
    /// turn, until no further ring can. `offer` may lower `best`. A cell that only just misses is offered too.
    template <class Offer>
    void Nearby(Vec3 from, const float& best, Offer offer) const;

private:
    static constexpr int Nowhere = -1;

    /// Slack that keeps rounding from passing over a cell that holds an equally near point.
    static float Widened(float squared) { return squared * 1.001f + 1e-3f; }

    /// `Nowhere` outside all of them.
    int CellOf(Vec3 point) const;
    /// The squared distance on the ground from `from` to the nearest point of that cell.
    float Reach(Vec3 from, int column, int row) const;

    Vec2 _origin;
    float _size = 1;
    int _columns = 0;
    int _rows = 0;
    /// Row after row, the points in each. A search reads each cell's points one after another, not each point from
    /// wherever else its owner keeps it.
    std::vector<std::vector<Member>> _cells;
    std::vector<std::uint64_t> _filled;       ///< By row, a bit for each column whose cell holds a point.
    std::vector<int> _cellOfPoint;            ///< By index; `Nowhere` for an index that is not in the grid.
    std::vector<std::uint32_t> _placeInCell;  ///< By index, where in its cell's list it stands.
};

template <class Offer>
void UnitGrid::Nearby(Vec3 from, const float& best, Offer offer) const {
    if (_columns == 0) return;
    // Clamped before it becomes an int, as a searcher far outside the cells is further off than any int counts.
    const auto nearest = [&](float offset, int count) {
        return static_cast<int>(std::clamp(std::floor(offset / _size), 0.0f, static_cast<float>(count - 1)));
    };
    const int column = nearest(from.x - _origin.x, _columns);
    const int row = nearest(from.z - _origin.y, _rows);
    const int rings = std::max({column, _columns - 1 - column, row, _rows - 1 - row});
    const auto visit = [&](int x, int z) {
        if (x < 0 || x >= _columns || z < 0 || z >= _rows) return;
        // Half the cells looked at are empty, and a cell's list is mostly not in the cache: whether it holds anything,
        // and how far off it lies, are known without reading it.
        if (!((_filled[static_cast<std::size_t>(z)] >> x) & 1) || Reach(from, x, z) > Widened(best)) return;
        for (const Member& member : _cells[static_cast<std::size_t>(z * _columns + x)]) offer(member);
    };
    for (int ring = 0; ring <= rings; ++ring) {
        // Every cell of this ring and beyond lies a whole ring less one from `from`, wherever in its cell it is.
        const float gap = static_cast<float>(ring - 1) * _size;
        if (ring > 1 && gap * gap > Widened(best)) return;
        if (ring == 0) {
            visit(column, row);
            continue;
        }
        for (int x = column - ring; x <= column + ring; ++x) {
            visit(x, row - ring);
            visit(x, row + ring);
        }
        for (int z = row - ring + 1; z < row + ring; ++z) {
            visit(column - ring, z);
            visit(column + ring, z);
        }
    }
}

}  // namespace game
