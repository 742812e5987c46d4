#include "engine/navigation/Trail.h"

#include <array>
#include <cstring>
#include <new>

namespace engine {

Trail::Trail(NavMesh& mesh, const NavMesh::Place& start) : _mesh(mesh), _meshVersion(mesh.Version()) {
    if (!_corridor.init(NavMesh::LongestRoute + 1)) throw std::bad_alloc();
    _corridor.reset(start.polygon, &start.point.x);
}

NavMesh::Place Trail::Here() const {
    return {_corridor.getFirstPoly(), ToVec3(_corridor.getPos())};
}

std::span<const dtPolyRef> Trail::Polygons() const {
    return {_corridor.getPath(), static_cast<std::size_t>(_corridor.getPathCount())};
}

void Trail::Follow(const NavMesh::Route& route) {
    _corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
}

void Trail::LeadTo(Vec3 destination) {
    const NavMesh::Place goal = _mesh.NearestReachable(Here(), destination);
    std::array<dtPolyRef, NavMesh::LongestRoute> room;
    if (const std::optional<NavMesh::Route> straight = _mesh.StraightRoute(Here(), goal, room)) {
        Follow(*straight);
    } else if (!ShiftGoal(goal)) {
        Follow(_mesh.SearchRoute(Here(), goal, room));
    }
}

bool Trail::ShiftGoal(const NavMesh::Place& goal) {
    constexpr float LongestShift = 1;
    if (glm::distance(Goal(), goal.point) > LongestShift) return false;
    _corridor.moveTargetPosition(&goal.point.x, _mesh.Query(), _mesh.Filter());
    return glm::length(Flat(Goal() - goal.point)) < 1e-3f;
}

void Trail::MoveTo(Vec3 position) {
    _corridor.movePosition(&position.x, _mesh.Query(), _mesh.Filter());
}

std::span<Vec3> Trail::CornersWithin(dtPolyRef polygon, Start& start, std::span<Vec3> room) const {
    // Compared bit for bit: the clamp of a point is worked out from its bits, down to the sign of a zero. A start is
    // kept only once clamped, and no polygon of 0 is clamped.
    const Vec3 from = Position();
    if (start.polygon == 0 || start.polygon != polygon || std::memcmp(&start.point, &from, sizeof(Vec3)) != 0) {
        const std::optional<Vec3> clamped = _mesh.ClampTo(polygon, from);
        if (!clamped) return room.first(0);
        start = {polygon, from, *clamped};
    }
    const std::optional<Vec3> to = _mesh.ClampTo(polygon, Goal());
    if (!to) return room.first(0);
    return NavMesh::CornersWithin(start.clamped, *to, room);
}

std::span<Vec3> Trail::TautCorners(Start& start, std::span<Vec3> room) {
    // A way within one polygon is straight. Most ways to a moving enemy are, and each is looked along twice from one
    // place: after the stride that brought the walker there, and again once the new way is set.
    if (Polygons().size() == 1) return CornersWithin(Polygons().front(), start, room);
    const std::span<Vec3> corners = _mesh.Corners(Position(), Goal(), Polygons(), room);
    if (corners.size() < 3) return corners;
    const float range = glm::length(Flat(corners[2] - Position()));
    _corridor.optimizePathVisibility(&corners[2].x, range, _mesh.Query(), _mesh.Filter());
    return _mesh.Corners(Position(), Goal(), Polygons(), room);
}

Trail::Outlook Trail::LookAhead(Start& start) {
    constexpr float Reached = 0.02f;
    std::array<Vec3, 16> room;
    Outlook outlook;
    Vec3 previous = Position();
    const auto pass = [&](Vec3 corner) {
        if (outlook.length < Reached) outlook.toCorner = Flat(corner - Position());
        outlook.length += glm::length(Flat(corner - previous));
        previous = corner;
    };
    for (const Vec3& corner : TautCorners(start, room)) pass(corner);
    pass(Goal());
    return outlook;
}

std::vector<Vec3> Trail::Corners() {
    std::vector<Vec3> corners(NavMesh::LongestRoute + 2);
    Start start;
    corners.resize(TautCorners(start, corners).size());
    for (Vec3& corner : corners) corner = _mesh.OnFloor(corner);
    return corners;
}

}  // namespace engine
