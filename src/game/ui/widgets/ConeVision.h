#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class ConeVision;

/// A component, beside a collider, that wants to know when a cone sees it.
class IVisionCheck {
public:
    virtual ~IVisionCheck() = default;
    virtual void OnVisionEnter(ConeVision& vision) = 0;
    virtual void OnVisionLeave(ConeVision& vision) = 0;
    virtual bool IsVisible(ConeVision& vision) = 0;
};

/// Shows a field of view as a slab that solids cut short, and tells what comes into it and leaves it. Both the solids
/// and what it tells of are on the layers of `raycastMask`.
class ConeVision : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update(float delta) override;
    std::vector<Ref<IVisionCheck>> FindVisible();
    /// What the sphere round the cone meets, cast again only once anything that tells it has changed.
    const std::vector<Collider*>& Surroundings();
    void UpdateVisibility();
    /// Where a ray ends, in the object's own space. `rotation` is the object's, the same for every ray of a frame.
    Vec3 CastRay(int index, const Quat& rotation) const;
    void UpdateMesh();

    float visionDistance = 0;
    float fieldOfView = 0;  ///< The whole opening, in degrees.
    LayerMask raycastMask;
    Ref<MeshRenderer> meshFilter;
    int raycastCount = 10;
    float meshHeight = 1;

    std::vector<Ref<IVisionCheck>> visionList;

    /// The last sphere cast, what it met, and what it depended on.
    struct Sight {
        Vec3 origin;
        float radius;
        std::uint32_t layers;
        std::uint64_t changes;
        std::vector<Collider*> met;
    };
    std::optional<Sight> sight;
};

}  // namespace game
