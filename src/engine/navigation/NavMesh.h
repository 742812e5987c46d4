// Private to this folder, as it shows Detour.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/physics/Volume.h"

namespace engine {

/// Where agents can walk: the tops of the fixed solids, less a margin along walls and edges.
class NavMesh {
public:
    static constexpr int LongestRoute = 256;  ///< In polygons.

    struct Place {
        dtPolyRef polygon;
        Vec3 point;
    };

    /// The polygons that lead to `end`, kept in room that the caller gives, for `LongestRoute` of them.
    struct Route {
        std::span<const dtPolyRef> polygons;
        Vec3 end;
    };

    NavMesh();

    /// Bakes again those tiles whose solids have changed.
    void Bake(std::span<const Volume> solids);

    /// Changes when a bake has made earlier places and routes worthless.
    int Version() const { return _version; }

    /// The nearest place; none on an empty mesh. Ground to the side is preferred to a roof above.
    std::optional<Place> Nearest(Vec3 point) const { return NearestOn(AnyIsland, point); }

    /// The nearest place that can be walked to from `from`.
    Place NearestReachable(const Place& from, Vec3 point) const;

    /// Nothing when the straight way is blocked.
    std::optional<Route> StraightRoute(const Place& from, const Place& to, std::span<dtPolyRef> room) const;
    /// It ends short of `to` only when the way is longer than `LongestRoute`.
    Route SearchRoute(const Place& from, const Place& to, std::span<dtPolyRef> room) const;

    /// Writes the turning points along the polygons, both ends included, as far as they fit. Returns those written.
    std::span<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::span<Vec3> room) const;

    /// Where a way of `Corners` that starts or ends in the polygon at `point` does: the point itself when it lies
    /// within the polygon on the level, or else the nearest point of its outline. None for a polygon not in the mesh.
    std::optional<Vec3> ClampTo(dtPolyRef polygon, Vec3 point) const;
    /// The corners of a way within one polygon between two points clamped to it, as `Corners` gives them: both ends,
    /// or one where they are as good as the same point.
    static std::span<Vec3> CornersWithin(Vec3 from, Vec3 to, std::span<Vec3> room);

    bool IsClear(const Place& from, Vec3 to) const;

    /// The point on the solid floor itself, which the mesh follows only roughly.
    Vec3 OnFloor(Vec3 meshPoint) const;

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    static constexpr int AnyIsland = -1;

    using TileKey = std::pair<int, int>;

    /// Where a tile's polygons begin in `_islands`, and how a reference to one of them is told from a stale one.
    struct TileIslands {
        std::size_t start = 0;
        unsigned salt = 0;
        unsigned count = 0;
    };

    /// The level rectangle outside which a box has no floor, widened to cover rounding.
    struct Footprint {
        Vec2 low;
        Vec2 high;
        std::size_t solid;
    };

    struct Tile {
        std::vector<Volume> solids;
        std::vector<Footprint> boxes;     ///< The boxes among the solids, in their order.
        std::vector<unsigned char> data;  ///< Detour works in it for as long as the tile is in the mesh.
    };

    static std::map<TileKey, std::vector<Volume>> SortIntoTiles(std::span<const Volume> solids);
    void AddTile(TileKey key, std::vector<Volume> solids);
    void NumberIslands();
    void Flood(dtPolyRef start, int island);
    std::optional<Place> NearestOn(int island, Vec3 point) const;
    /// Where the island of a polygon of the mesh is kept in `_islands`.
    std::size_t IslandIndex(dtPolyRef polygon) const;

    std::map<TileKey, Tile> _tiles;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<dtPolyRef> _polygons;
    std::vector<int> _islands;  ///< By polygon, tile after tile. Polygons that are joined share a number, above 0.
    std::vector<TileIslands> _tileIslands;  ///< By Detour's index of a tile.
    int _version = 0;
};

}  // namespace engine
