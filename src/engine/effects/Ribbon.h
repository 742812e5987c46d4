#pragma once

#include <span>

#include "engine/render/Drawable.h"

namespace engine {

/// The look that lines and bolts share: a band that faces the camera and fades to its edges, round a bright core.
struct Ribbon {
    void Describe(Fields& fields);

    /// Along at least two points in the world.
    void Draw(std::span<const Vec3> points, const Viewpoint& viewpoint, DrawList& list) const;

    /// The unit direction across a band that runs along `direction` through `point`.
    static Vec3 Across(Vec3 point, Vec3 direction, const Viewpoint& viewpoint) {
        return Normalised(glm::cross(Normalised(direction), viewpoint.position - point));
    }

    Blend Blending() const { return additive ? Blend::Additive : Blend::Normal; }

    float width = 0.2f;
    Colour colour;
    std::optional<Colour> core;  ///< The colour of its middle, when that differs.
    bool additive = false;
};

}  // namespace engine
