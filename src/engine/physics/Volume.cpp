/*
 * Answers contact questions about two kinds of convex solid, boxes and upright round volumes. Both
 * are a core, which is a box or a line, grown by `radius`, so closest points, casts and round
 * contacts find the nearest core point first and bring in the radii afterwards. Two boxes are
 * compared by their shadows on shared axes instead, and `Column` cuts a vertical line against the
 * faces.
 */
#include "engine/physics/Volume.h"

#include <limits>

namespace engine {
namespace {

constexpr float Tiny = 1e-6f;

// With the vector on the left, the product holds its share along each axis of the box. The result
// is half the box's shadow on `direction`, scaled by that vector's length.
float ReachAlong(const Volume& box, Vec3 direction) {
    return glm::dot(glm::abs(direction * box.axes), box.half);
}

bool BoxesTouch(const Volume& first, const Volume& second) {
    const auto separates = [&](Vec3 axis) {
        return std::abs(glm::dot(second.centre - first.centre, axis)) >
               ReachAlong(first, axis) + ReachAlong(second, axis) + Tiny;
    };
    for (int own = 0; own < 3; ++own) {
        if (separates(first.axes[own]) || separates(second.axes[own])) return false;
        for (int other = 0; other < 3; ++other) {
            // Parallel edges give a zero vector. Both sides of the test are then 0, and `Tiny`
            // keeps that axis from separating the boxes.
            if (separates(glm::cross(first.axes[own], second.axes[other]))) return false;
        }
    }
    return true;
}

}  // namespace

Volume Volume::Box(Vec3 centre, Vec3 halfSize, Quat rotation) {
    return {.isBox = true, .centre = centre, .half = halfSize, .axes = glm::mat3_cast(rotation)};
}

Volume Volume::Round(Vec3 centre, float radius, float halfLine) {
    return {.centre = centre, .half = {0, halfLine, 0}, .radius = radius};
}

Vec3 Volume::Reach() const {
    if (!isBox) return half + radius;
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
}

Vec3 Volume::CorePointNearest(Vec3 point) const {
    const Vec3 local = (point - centre) * axes;
    const Vec3 clamped = glm::clamp(local, -half, half);
    return clamped == local ? point : centre + axes * clamped;
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    return MoveTowards(CorePointNearest(point), point, radius);
}

Vec3 Volume::CorePointNearest(const Volume& round) const {
    // An upright core has the same cross-section at all its heights, so the point of the line
    // nearest in height to the centre will do.
    if (axes[1].y > 1 - Tiny) return CorePointNearest(round.CorePointNearest(centre));

    // The distance to a tilted box is convex along the line, so halving finds where it stops falling.
    Vec3 low = round.centre - round.half;
    Vec3 high = round.centre + round.half;
    // Sixteen halvings narrow the line to 1/65536 of its length. A middle inside the box becomes
    // `high`, so a contact once found is kept.
    for (int halving = 0; halving < 16; ++halving) {
        const Vec3 middle = (low + high) * 0.5f;
        (CorePointNearest(middle).y > middle.y ? low : high) = middle;
    }
    return CorePointNearest(high);
}

bool Volume::Touches(const Volume& other) const {
    // After this line `other` is round, and only this volume may be a box.
    if (other.isBox) return isBox ? BoxesTouch(*this, other) : other.Touches(*this);
    const Vec3 own = CorePointNearest(other);
    return glm::distance(own, other.CorePointNearest(own)) <= radius + other.radius;
}

std::optional<float> Volume::Cast(Vec3 origin, float sphereRadius, Vec3 direction, float length) const {
    constexpr float Touching = 1e-4f;
    // Each advance ends on the plane that shields the volume from where the sphere is, so none can overshoot.
    float travelled = 0;
    for (int advance = 0; advance < 32 && travelled <= length; ++advance) {
        const Vec3 point = origin + direction * travelled;
        const Vec3 toCore = CorePointNearest(point) - point;
        const float distance = glm::length(toCore);
        const float gap = distance - radius - sphereRadius;
        if (gap <= Touching) return travelled;
        const float approach = glm::dot(toCore, direction) / distance;
        // A convex volume that the sphere is not approaching can't be met further on.
        if (approach <= 0) break;
        travelled += gap / approach;
    }
    return std::nullopt;
}

std::optional<Volume::Span> Volume::Column(Vec3 point, float margin) const {
    const Vec3 offset = Flat(point - centre);
    if (!isBox) return glm::length(offset) <= radius + margin ? std::optional(Span{Bottom(), Top()}) : std::nullopt;

    Span span{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int index = 0; index < 3; ++index) {
        const Vec3 axis = axes[index];
        const bool isSideways = std::abs(axis.y) < 0.7f;
        const float extent = half[index] + (isSideways ? margin * (std::abs(axis.x) + std::abs(axis.z)) : 0);
        const float along = glm::dot(offset, axis);
        if (std::abs(axis.y) < Tiny) {
            if (std::abs(along) > extent) return std::nullopt;
            continue;
        }
        // A face pair leaning 30 degrees, with `along` -0.5 and `axis.y` 0.866, has its middle
        // 0.577 above the centre.
        const float middle = centre.y - along / axis.y;
        span.bottom = std::max(span.bottom, middle - extent / std::abs(axis.y));
        span.top = std::min(span.top, middle + extent / std::abs(axis.y));
    }
    return span.bottom <= span.top ? std::optional(span) : std::nullopt;
}

}  // namespace engine
