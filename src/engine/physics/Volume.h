#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// The space that a collider takes up in the world: a box, or an upright line with a radius round it. A sphere is such
/// a line of no length.
struct Volume {
    /// A stretch of heights.
    struct Span {
        float bottom;
        float top;
    };

    static Volume Box(Vec3 centre, Vec3 halfSize, Quat rotation = {});
    static Volume Round(Vec3 centre, float radius, float halfLine = 0);

    /// Half the size of the smallest box along the world's axes that holds it.
    Vec3 Reach() const;
    float Bottom() const { return centre.y - Reach().y; }
    float Top() const { return centre.y + Reach().y; }

    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

    /// The point of the box, or of the line, that is closest to the line of `round`.
    Vec3 CorePointNearest(const Volume& round) const;

    /// The point of the box, or of the line, that is closest to `point`.
    Vec3 CorePointNearest(Vec3 point) const;

    bool Touches(const Volume& other) const;

    /// How far a sphere travels along the unit vector `direction` until it touches; 0 when it starts in touch.
    std::optional<float> Cast(Vec3 origin, float sphereRadius, Vec3 direction, float length) const;

    /// The heights at which the vertical through `point` runs inside it, once it is widened by `margin`. A round volume
    /// counts as a cylinder.
    std::optional<Span> Column(Vec3 point, float margin) const;

    bool operator==(const Volume&) const = default;

    bool isBox = false;
    Vec3 centre;
    Vec3 half;  ///< Half the size of the box or the line, along `axes`.
    glm::mat3 axes{1};
    float radius = 0;
};

}  // namespace engine
