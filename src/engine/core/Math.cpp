#include "engine/core/Math.h"

namespace engine {

Vec3 Normalised(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3();
}

float AngleBetween(Vec3 first, Vec3 second) {
    const float lengths = std::sqrt(SqrLength(first) * SqrLength(second));
    if (lengths < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(first, second) / lengths, -1.0f, 1.0f)));
}

float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= std::max(maxStep, 0.0f) ? to : Lerp(from, to, maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = velocity + omega * offset;
    const float decay = std::exp(-omega * delta);
    velocity = (velocity - omega * drift * delta) * decay;
    return target + (offset + drift * delta) * decay;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalised(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    // Every animated part turns through this every frame. A turn about one axis is built as `AngleAxis` builds it, and
    // one of no degrees, which would multiply by one, is left out, as is the product of the first turn with no turn at
    // all: the result is the same to the bit.
    Quat rotation;
    bool turned = false;
    // Kept inline, as a call for each turn would cost more than its arithmetic.
    const auto turn = [&](float angle, int axis) __attribute__((always_inline)) {
        if (angle == 0) return;
        const float half = glm::radians(angle) * 0.5f;
        Quat about(std::cos(half), 0, 0, 0);
        about[axis] = std::sin(half);
        rotation = turned ? rotation * about : about;
        turned = true;
    };
    turn(degrees.y, 1);
    turn(degrees.x, 0);
    turn(degrees.z, 2);
    return rotation;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalised(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalised(glm::cross(up, z));
    if (x == Vec3()) x = Normalised(glm::cross(std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Yaw(Quat rotation) {
    const Vec3 forward = rotation * Axis::Forward;
    const float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
