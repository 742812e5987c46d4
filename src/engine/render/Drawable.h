#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Where a camera stands and how it is turned, for things that face it.
struct Viewpoint {
    Vec3 position;
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
};

struct BoundingSphere {
    Vec3 centre;
    float radius = 0;
};

/// A component that paints flat, transparent things into the world. Each camera draws the running ones that it can
/// see after the solids, by rising `SortingOrder` and then from far to near.
class Drawable : public Component {
public:
    /// In world space; nothing when there is nothing to draw in the world just now.
    virtual std::optional<BoundingSphere> Bounds() const = 0;
    virtual int SortingOrder() const { return 0; }

    /// Must change nothing that the simulation reads.
    virtual void Draw(const Viewpoint& viewpoint, DrawList& list) const = 0;

protected:
    void OnEnable() override { Roster<Drawable>::Add(*this); }
    void OnDisable() override { Roster<Drawable>::Remove(*this); }
};

}  // namespace engine
