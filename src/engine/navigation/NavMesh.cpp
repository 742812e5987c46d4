/*
 * Keeps a Detour mesh in step with a set of solids, tile by tile, and answers questions about
 * places and ways on it. A bake sorts the solids into tiles, replaces the tiles whose solids
 * differ, and then numbers the polygons by island, so that comparing two numbers tells whether two
 * polygons are joined. Searches for the nearest place use those numbers; route, corner and sight
 * queries go to Detour and write into the caller's room. A polygon reference goes stale with its
 * tile, so places and routes must not be kept across a change of version.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/navigation/TileBaker.h"
#include "engine/physics/Surroundings.h"

namespace engine {
namespace {

// Where Detour's references have 32 bits, 4096 tiles take 12 of them and 1024 polygons take 10.
// That leaves 10 for the salt, the fewest Detour accepts, so raising either limit makes `init`
// fail.
constexpr int MostTiles = 4096;
constexpr int MostPolygonsInTile = 1024;
constexpr int MostSearchNodes = 4096;
constexpr float Farthest = 1e6f;

// The result's y is the tile along z. Clamping comes before the turn to integers, which is
// undefined for floats out of range. An x of 40 gives floor(39.9987 / 16) = 2, and an x of 0 gives
// -1, as the origin lies a little above 0.
IVec2 TileAt(Vec3 point) {
    const Vec3 offset = point - TileOrigin;
    return glm::floor(glm::clamp(Vec2(offset.x, offset.z), -Farthest, Farthest) / TileSize);
}

/// A distance in which climbing counts many times over.
float Remoteness(Vec3 from, Vec3 to) {
    // Going down costs nothing extra. A spot straight above by StepHeight + 1 counts as StepHeight
    // + 21, so level ground nearer than that wins. The result is never less than the plain
    // distance, which `NearestOn` relies on to end its search early.
    return glm::distance(from, to) + 20 * std::max(to.y - from.y - StepHeight, 0.0f);
}

}  // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams params{.orig = {TileOrigin.x, 0, TileOrigin.z},
                                 .tileWidth = TileSize,
                                 .tileHeight = TileSize,
                                 .maxTiles = MostTiles,
                                 .maxPolys = MostPolygonsInTile};
    // The query keeps a pointer to `_mesh`, so the mesh is set up first and must stay at its
    // address.
    if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(_query.init(&_mesh, MostSearchNodes))) {
        throw std::runtime_error("The navigation mesh cannot be made");
    }
}

// A solid goes into each tile that its bounds, widened by TileMargin, touch. One centred at x = 15
// with a reach of 1 spans 12.5 to 17.5 and so lands in tiles 0 and 1. Within a tile the solids
// keep their given order.
std::map<NavMesh::TileKey, std::vector<Volume>> NavMesh::SortIntoTiles(std::span<const Volume> solids) {
    std::map<TileKey, std::vector<Volume>> tiles;
    for (const Volume& solid : solids) {
        const IVec2 first = TileAt(solid.centre - solid.Reach() - TileMargin);
        const IVec2 last = TileAt(solid.centre + solid.Reach() + TileMargin);
        // Dividing avoids an overflow: each side can be some 125000 tiles, whose product does not
        // fit an int. For 100 by 41 tiles, 4096 / 41 is 99, and 100 is too many.
        if (last.x - first.x + 1 > MostTiles / (last.y - first.y + 1)) {
            Log::Error("The solid at ({}, {}) is too large for the navigation mesh", solid.centre.x, solid.centre.z);
            continue;
        }
        for (int x = first.x; x <= last.x; ++x) {
            for (int z = first.y; z <= last.y; ++z) tiles[{x, z}].push_back(solid);
        }
    }
    return tiles;
}

void NavMesh::Bake(std::span<const Volume> solids) {
    auto wanted = SortIntoTiles(solids);
    bool changed = false;
    for (auto tile = _tiles.begin(); tile != _tiles.end();) {
        const auto same = wanted.find(tile->first);
        // The lists are compared in order, so the same solids in another order are baked again.
        // Tiles that match leave `wanted`, which ends up holding just those to bake.
        if (same != wanted.end() && same->second == tile->second.solids) {
            wanted.erase(same);
            ++tile;
        } else {
            // The tile leaves the mesh before `erase` frees the data that Detour works in. A tile
            // that baked to nothing was never added; its reference is 0, which Detour turns down
            // without harm.
            _mesh.removeTile(_mesh.getTileRefAt(tile->first.first, tile->first.second, 0), nullptr, nullptr);
            tile = _tiles.erase(tile);
            changed = true;
        }
    }
    // The version stays as it was, so existing trails remain good.
    if (!changed && wanted.empty()) return;
    for (auto& [key, tileSolids] : wanted) AddTile(key, std::move(tileSolids));
    // All tiles are numbered anew, since one new or removed tile can join or part islands that
    // reach far beyond it.
    NumberIslands();
    ++_version;
}

void NavMesh::AddTile(TileKey key, std::vector<Volume> solids) {
    Tile& tile = _tiles[key];
    tile.data = BakeTile({key.first, key.second}, solids);
    // Moved only after the bake has read them. They are kept even if it gave no data, so that the
    // next bake with equal solids does not try this tile again.
    tile.solids = std::move(solids);
    tile.boxes.clear();
    for (std::size_t index = 0; index < tile.solids.size(); ++index) {
        const Volume& solid = tile.solids[index];
        if (!solid.isBox) continue;
        const Vec2 centre(solid.centre.x, solid.centre.z);
        // The rounding allowance grows with the distance from the origin, as the gaps between
        // floats do: a reach of 2 at a distance of 100 becomes 2.002 + 1.01 = 3.012. Too wide does
        // no harm, as `OnFloor` still asks the solid itself.
        const Vec2 reach = Vec2(solid.Reach().x, solid.Reach().z) * 1.001f + 0.01f * (1 + glm::length(centre));
        tile.boxes.push_back({centre - reach, centre + reach, index});
    }
    if (tile.data.empty()) return;
    // With flags of 0 Detour does not take over the memory. `tile.data` must therefore not be
    // resized or freed while the tile is in the mesh; the map never moves its entries.
    if (dtStatusFailed(_mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr))) {
        Log::Error("The world is too large for the navigation mesh");
    }
}

void NavMesh::NumberIslands() {
    _polygons.clear();
    _islands.clear();
    _tileIslands.assign(_mesh.getMaxTiles(), {});
    for (const auto& [key, baked] : _tiles) {
        const dtMeshTile* tile = _mesh.getTileAt(key.first, key.second, 0);
        if (!tile) continue;
        const auto count = static_cast<unsigned>(tile->header->polyCount);
        // Detour uses a tile's index again after a removal but changes the salt, which is how an
        // old reference is recognised.
        _tileIslands[_mesh.decodePolyIdTile(_mesh.getPolyRefBase(tile))] = {_islands.size(), tile->salt, count};
        _islands.resize(_islands.size() + count, 0);
    }
    // A second pass, because a flood crosses into other tiles and needs the ranges of all of them
    // laid out, with 0 for unvisited.
    for (const auto& [key, baked] : _tiles) {
        const dtMeshTile* tile = _mesh.getTileAt(key.first, key.second, 0);
        for (int index = 0; tile && index < tile->header->polyCount; ++index) {
            _polygons.push_back(_mesh.getPolyRefBase(tile) | index);
            // The count is at least 1 here, so no island gets 0. A polygon already reached keeps
            // its number: of three polygons with the first two joined, the numbers are 1, 1 and 3.
            Flood(_polygons.back(), static_cast<int>(_polygons.size()));
        }
    }
}

std::size_t NavMesh::IslandIndex(dtPolyRef polygon) const {
    unsigned salt = 0;
    unsigned tile = 0;
    unsigned index = 0;
    _mesh.decodePolyId(polygon, salt, tile, index);
    // An index without a tile has a count of 0 and so fails for any polygon.
    if (tile >= _tileIslands.size() || _tileIslands[tile].salt != salt || index >= _tileIslands[tile].count) {
        throw std::out_of_range("The polygon is not in the navigation mesh");
    }
    return _tileIslands[tile].start + index;
}

void NavMesh::Flood(dtPolyRef start, int island) {
    std::vector<dtPolyRef> open{start};
    while (!open.empty()) {
        const dtPolyRef next = open.back();
        open.pop_back();
        int& number = _islands[IslandIndex(next)];
        // A polygon can be pushed by several neighbours before its first visit; this skips the
        // repeats and ends the loop.
        if (number != 0) continue;
        number = island;
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        // The unchecked lookup will do, as `IslandIndex` has just thrown for any stale reference.
        _mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
}

// Searches a small square, then a larger one, then the whole mesh, and stops once nothing outside
// the square can be nearer.
std::optional<NavMesh::Place> NavMesh::NearestOn(int island, Vec3 point) const {
    std::optional<Place> best;
    float least = std::numeric_limits<float>::max();
    const auto consider = [&](std::span<const dtPolyRef> polygons) {
        for (const dtPolyRef polygon : polygons) {
            if (island != AnyIsland && _islands[IslandIndex(polygon)] != island) continue;
            Vec3 closest;
            if (dtStatusFailed(_query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr))) continue;
            const float remoteness = Remoteness(point, closest);
            if (remoteness >= least) continue;
            least = remoteness;
            best = {polygon, closest};
        }
    };

    // Nearly always the answer is close by, and the rest of the mesh need not be looked at.
    std::array<dtPolyRef, 128> measured;
    std::span<const dtPolyRef> closer;
    for (const float range : {0.25f, 3.0f}) {
        // A polygon farther on the level than the best so far is no nearer than it, so the search need not reach it.
        // The margin covers rounding in the distances.
        const float reach = std::min(range, least * 1.01f + 0.01f);
        std::array<dtPolyRef, 128> nearby;
        int count = 0;
        // All heights are taken in, as `Remoteness` weighs height itself.
        const Vec3 extents(reach, Farthest, reach);
        _query.queryPolygons(&point.x, &extents.x, &_filter, nearby.data(), &count, nearby.size());
        // A polygon measured in the closer search is no nearer than the best so far, and cannot change the choice.
        const std::span<const dtPolyRef> found = std::span(nearby).first(count);
        std::array<dtPolyRef, 128> unmeasured;
        const auto end = std::ranges::remove_copy_if(found, unmeasured.begin(), [&](dtPolyRef polygon) {
                             return std::ranges::find(closer, polygon) != closer.end();
                         }).out;
        consider(std::span(unmeasured.begin(), end));
        // A polygon outside the square is farther off than its reach on the level alone. A best of
        // 2.8 therefore settles the search at 3, while 3.5 leads on to the whole mesh.
        if (least <= range) return best;
        // Copied out, because `nearby` ends with this pass and `closer` must outlive it.
        closer = std::span(measured).first(std::ranges::copy(found, measured.begin()).out - measured.begin());
    }
    consider(_polygons);
    return best;
}

NavMesh::Place NavMesh::NearestReachable(const Place& from, Vec3 point) const {
    return NearestOn(_islands[IslandIndex(from.polygon)], point).value_or(from);
}

std::optional<NavMesh::Route> NavMesh::StraightRoute(const Place& from, const Place& to,
                                                     std::span<dtPolyRef> room) const {
    int count = 0;
    float blockedAt = 0;
    _query.raycast(from.polygon, &from.point.x, &to.point.x, &_filter, &blockedAt, nullptr, room.data(), &count,
                   static_cast<int>(room.size()));
    // The last polygon tells of success: it differs when a wall stops the ray, when the room runs
    // out, or when the ray passes under or over the goal on another level.
    if (count == 0 || room[count - 1] != to.polygon) return std::nullopt;
    return Route{room.first(count), to.point};
}

NavMesh::Route NavMesh::SearchRoute(const Place& from, const Place& to, std::span<dtPolyRef> room) const {
    int count = 0;
    _query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &_filter, room.data(), &count,
                    static_cast<int>(room.size()));
    // With no way at all the route stays at its start, so it always has at least one polygon.
    if (count == 0) {
        room.front() = from.polygon;
        return {room.first(1), from.point};
    }
    Route route{room.first(count), to.point};
    // A partial way has its end moved into its own last polygon, so that end and polygons still
    // agree.
    if (route.polygons.back() != to.polygon) {
        _query.closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
    }
    return route;
}

// `room` must not be empty, as its first element is handed to Detour.
std::span<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::span<Vec3> room) const {
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &room.front().x,
                            nullptr, nullptr, &count, static_cast<int>(room.size()));
    return room.first(count);
}

std::optional<Vec3> NavMesh::ClampTo(dtPolyRef polygon, Vec3 point) const {
    // `Corners` gives no corner at all for an end that is not a number.
    Vec3 clamped;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z) ||
        dtStatusFailed(_query.closestPointOnPolyBoundary(polygon, &point.x, &clamped.x))) {
        return std::nullopt;
    }
    return clamped;
}

std::span<Vec3> NavMesh::CornersWithin(Vec3 from, Vec3 to, std::span<Vec3> room) {
    // Detour takes two points closer than a 16384th of a unit for one, and keeps the first.
    constexpr float Same = 1.0f / 16384;
    if (room.empty()) return room;
    room[0] = from;
    const Vec3 offset = to - from;
    // Points 0.00005 apart give one corner, and points 0.0001 apart give two.
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < Same * Same || room.size() < 2) {
        return room.first(1);
    }
    room[1] = to;
    return room.first(2);
}

bool NavMesh::IsClear(const Place& from, Vec3 to) const {
    float blockedAt = 0;
    _query.raycast(from.polygon, &from.point.x, &to.x, &_filter, &blockedAt, nullptr, nullptr, nullptr, 0);
    // Detour reports a huge number when nothing is hit and a fraction of the way otherwise. A
    // failed query leaves 0, which counts as blocked.
    return blockedAt >= 1;
}

Vec3 NavMesh::OnFloor(Vec3 meshPoint) const {
    constexpr float Tolerance = 2 * StepHeight;
    const IVec2 key = TileAt(meshPoint);
    const auto tile = _tiles.find({key.x, key.y});
    if (tile == _tiles.end()) return meshPoint;
    std::optional<float> floor;
    const Vec2 level(meshPoint.x, meshPoint.z);
    for (const Footprint& box : tile->second.boxes) {
        if (glm::any(glm::lessThan(level, box.low)) || glm::any(glm::greaterThan(level, box.high))) continue;
        const std::optional<Volume::Span> column = tile->second.solids[box.solid].Column(meshPoint, 0);
        // Tops of other storeys are passed over. Among those left the highest wins, and with none
        // the mesh's own height stands.
        if (!column || std::abs(column->top - meshPoint.y) > Tolerance) continue;
        floor = std::max(floor.value_or(column->top), column->top);
    }
    return {meshPoint.x, floor.value_or(meshPoint.y), meshPoint.z};
}

}  // namespace engine
