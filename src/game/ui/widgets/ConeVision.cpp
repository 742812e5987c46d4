#include "game/ui/widgets/ConeVision.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"

namespace game {
namespace {

bool Holds(const std::vector<Ref<IVisionCheck>>& checks, const Ref<IVisionCheck>& check) {
    return std::find(checks.begin(), checks.end(), check) != checks.end();
}

/// Compared byte for byte, so that a zero that changed its sign, or a NaN, counts as a change.
bool SameBytes(const std::vector<Vec3>& before, const std::vector<Vec3>& after) {
    return before.size() == after.size() && std::memcmp(before.data(), after.data(), after.size() * sizeof(Vec3)) == 0;
}

/// The top and bottom fans, then the walls. The vertices go round: the top apex, the upper ends of the rays from left
/// to right, their lower ends back again, and the bottom apex.
std::vector<Mesh::Triangles> SlabTriangles(int rays) {
    const int lowerLeft = 2 * rays;
    const int bottom = lowerLeft + 1;
    Mesh::Triangles fans;
    Mesh::Triangles walls;
    for (int ray = 0; ray + 1 < rays; ++ray) {
        const int upper = ray + 1;
        const int lower = lowerLeft - ray;
        fans.insert(fans.end(), {0, upper, upper + 1, bottom, lower - 1, lower});
        walls.insert(walls.end(), {upper, lower, upper + 1, upper + 1, lower, lower - 1});
    }
    walls.insert(walls.end(), {0, lowerLeft, 1, 0, bottom, lowerLeft});
    walls.insert(walls.end(), {rays, rays + 1, 0, 0, rays + 1, bottom});
    return {fans, walls};
}

}  // namespace

REGISTER_KIND(ConeVision);

void ConeVision::Describe(Fields& fields) {
    fields.Add("visionDistance", visionDistance);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("raycastMask", raycastMask);
    fields.Require("meshFilter", meshFilter);
    fields.Add("raycastCount", raycastCount);
    fields.Add("meshHeight", meshHeight);
    fields.Check("raycastCount", raycastCount > 0, "must be at least 1");
}

void ConeVision::Update(float /*delta*/) {
    UpdateVisibility();
    UpdateMesh();
}

std::vector<Ref<IVisionCheck>> ConeVision::FindVisible() {
    std::vector<Ref<IVisionCheck>> visible;
    const Vec3 forward = Owner().Forward();
    for (Collider* collider : Surroundings()) {
        if (AngleBetween(forward, collider->Position() - Position()) >= fieldOfView / 2) continue;
        const Ref<IVisionCheck> check = collider->Get<IVisionCheck>();
        if (check && !Holds(visible, check) && check->IsVisible(*this)) visible.push_back(check);
    }
    return visible;
}

const std::vector<Collider*>& ConeVision::Surroundings() {
    // A sphere that does not travel meets what lies within its radius of where it is, all at distance 0 and so in the
    // order in which the space finds them, whichever way it faces. So the cone may turn and keep the last cast's
    // colliders, as long as it stands where it stood, with the same radius and layers, and nothing on those layers
    // has changed since. Only which way it looks is weighed again every frame.
    const std::uint64_t changes = Physics::Changes(raycastMask);
    if (sight && sight->origin == Position() && sight->radius == visionDistance && sight->layers == raycastMask.bits &&
        sight->changes == changes) {
        return sight->met;
    }
    if (!sight) sight.emplace();
    sight->origin = Position();
    sight->radius = visionDistance;
    sight->layers = raycastMask.bits;
    sight->changes = changes;
    sight->met.clear();
    // It sees on the layers that its rays meet, and no others: a cone over a crowd need not weigh every unit.
    for (const CastHit& hit : Physics::SphereCast(Position(), visionDistance, Owner().Forward(), 0, raycastMask)) {
        sight->met.push_back(hit.collider);
    }
    return sight->met;
}

void ConeVision::UpdateVisibility() {
    const std::vector<Ref<IVisionCheck>> before = std::exchange(visionList, FindVisible());
    for (const Ref<IVisionCheck>& check : visionList) {
        if (!Holds(before, check)) check->OnVisionEnter(*this);
    }
    for (const Ref<IVisionCheck>& check : before) {
        if (check && !Holds(visionList, check)) check->OnVisionLeave(*this);
    }
}

Vec3 ConeVision::CastRay(int index, const Quat& rotation) const {
    const float across = (static_cast<float>(index) + 0.5f) / static_cast<float>(raycastCount) - 0.5f;
    const Vec3 direction = AngleAxis(across * fieldOfView, Axis::Up) * Axis::Forward;
    const auto hit = Physics::RayCast(Position(), rotation * direction, visionDistance, raycastMask);
    return hit ? Owner().ToLocal(hit->point) : direction * visionDistance;
}

void ConeVision::UpdateMesh() {
    const Vec3 half(0, meshHeight / 2, 0);
    std::vector<Vec3> vertices(2 * raycastCount + 2);
    vertices.front() = half;
    vertices.back() = -half;
    // Worked out through every object above, and nothing moves while the rays are cast.
    const Quat rotation = Owner().Rotation();
    for (int ray = 0; ray < raycastCount; ++ray) {
        const Vec3 end = CastRay(ray, rotation);
        vertices[ray + 1] = end + half;
        vertices[2 * raycastCount - ray] = end - half;
    }

    Mesh& mesh = meshFilter->GetMesh();
    if (SameBytes(mesh.Vertices(), vertices)) return;  // Its normals were worked out from these very vertices.
    if (mesh.Vertices().size() == vertices.size()) {
        mesh.SetVertices(std::move(vertices));
        mesh.RecalculateNormals();
    } else {
        meshFilter->SetMesh({std::move(vertices), SlabTriangles(raycastCount), fmt::format("Vision_{}", raycastCount)});
    }
}

}  // namespace game
