// Private to this folder, as it shows Detour.
#pragma once

#include <vector>

#include <DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// A place on the mesh and the way from there to a goal, kept up as either end moves. It is good for one version of the
/// mesh.
class Trail {
public:
    /// What lies ahead, measured on the level.
    struct Outlook {
        Vec3 toCorner;
        float length = 0;
    };

    Trail(NavMesh& mesh, const NavMesh::Place& start);

    Vec3 Position() const { return Here().point; }
    Vec3 Goal() const { return ToVec3(_corridor.getTarget()); }
    int MeshVersion() const { return _meshVersion; }

    /// Makes the reachable point nearest to `destination` the goal. The way is searched only if the goal is neither in
    /// sight nor close to the last one, so that following something never swings between two ways round.
    void LeadTo(Vec3 destination);

    /// Slides over the mesh as far towards `position` as it reaches.
    void MoveTo(Vec3 position);

    /// Where a way within one polygon starts: its position clamped to the polygon. The last is kept for the next look
    /// from the same place, as after a new way, which looks from where the stride before left it.
    struct Start {
        dtPolyRef polygon = 0;  ///< None kept.
        Vec3 point;
        Vec3 clamped;
    };

    Outlook LookAhead(Start& start);
    bool IsClear(Vec3 offset) const { return _mesh.IsClear(Here(), Position() + offset); }

    /// The whole way, on the floor.
    std::vector<Vec3> Corners();

private:
    static Vec3 ToVec3(const float* point) { return {point[0], point[1], point[2]}; }

    NavMesh::Place Here() const;
    std::span<const dtPolyRef> Polygons() const;
    void Follow(const NavMesh::Route& route);
    /// Draws the end of the way along to a goal close by, and tells whether it got there.
    bool ShiftGoal(const NavMesh::Place& goal);
    /// The corners, after cutting the first if the second is in sight: a search counts in polygons, and makes detours.
    std::span<Vec3> TautCorners(Start& start, std::span<Vec3> room);

    /// The corners of a way within the one polygon that it stands on.
    std::span<Vec3> CornersWithin(dtPolyRef polygon, Start& start, std::span<Vec3> room) const;

    NavMesh& _mesh;
    int _meshVersion;
    dtPathCorridor _corridor;
};

}  // namespace engine
