/*
 * Deforms meshes so that a bulge travels along them, then restores them. MorphCrt moves a centre
 * from start to end, and Bulge rebuilds each mesh around it from the rest vertices. Those are read
 * on first use, before the first rewrite, and are matched to the filters by index, so the filter
 * list must stay as it was.
 */
#include "game/base/morph/GunMorpher.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"
#include "game/framework/Helper.h"

namespace game {
namespace {

/// Halfway from the vertex to the surface of the bulge, if it lies inside.
Vec3 Pushed(Vec3 vertex, Vec3 centre, float dist) {
    constexpr float ShortestDirection = 0.00001f;
    const float distance = glm::distance(centre, vertex);
    if (distance >= dist) return vertex;
    // A vertex at the centre has no direction; zero leaves it practically in place and avoids
    // dividing by zero.
    const Vec3 direction = distance > ShortestDirection ? (vertex - centre) / distance : Vec3(0);
    // With a radius of 0.2, a vertex 0.1 from the centre has its surface point at 0.2 and lands at
    // 0.15.
    return (centre + vertex + direction * dist) / 2.0f;
}

}  // namespace

REGISTER_KIND(GunMorpher);

void GunMorpher::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("size", size);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("filters", filters);
    if (!filters.empty()) fields.CheckFilled("filters", filters);
}

const std::vector<std::vector<Vec3>>& GunMorpher::Originals() {
    if (!_isInit) InitOriginals();
    return _originals;
}

void GunMorpher::InitOriginals() {
    for (const Ref<MeshRenderer>& filter : filters) _originals.push_back(filter->GetMesh().Vertices());
    _isInit = true;
}

Routine GunMorpher::MorphCrt(float seconds, Vec3 start, Vec3 end, float dist) {
    // The routine runs on another component, which may outlive this one.
    const Ref<GunMorpher> self = this;
    Routine pass = Helper::Crt(seconds, [self, start, end, dist](float progress) {
        if (self) self->Bulge(Lerp(start, end, Clamp01(progress)), dist);
    });
    co_await pass;
    if (self) Reset();
}

void GunMorpher::Bulge(Vec3 centre, float dist) {
    for (std::size_t index = 0; index < filters.size(); ++index) {
        // Works on a copy of the rest shape, so the displacements of earlier steps do not add up.
        std::vector<Vec3> vertices = Originals()[index];
        for (Vec3& vertex : vertices) vertex = Pushed(vertex, centre, dist);
        filters[index]->GetMesh().SetVertices(std::move(vertices));
    }
}

void GunMorpher::Reset() {
    for (std::size_t index = 0; index < filters.size(); ++index) {
        filters[index]->GetMesh().SetVertices(Originals()[index]);
    }
}

}  // namespace game
