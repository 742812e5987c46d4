// Vectors, rotations and rectangles. The world is left-handed: x is right, y up and z forward. Angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = 3.14159265358979f;

/// An upright rectangle, given by its lower left and upper right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Not-a-number gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The unit vector, or zero for a vector no longer than 1e-5.
Vec3 Normalised(Vec3 vector);

/// The unsigned angle between two directions; 0 when either has no length.
float AngleBetween(Vec3 first, Vec3 second);

/// The shortest signed turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);

Quat AngleAxis(float degrees, Vec3 axis);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive turns right).
Quat Euler(Vec3 degrees);

/// The rotation whose forward direction is `forward`; the identity when that has no length.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The heading of a rotation about the vertical axis, in [0, 360).
float Yaw(Quat rotation);

/// Turns the short way round; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

}  // namespace engine
