/*
 * Carries an object through one physics step at a time: a requested move waits for the step, which
 * tries its level part against the solids and adds the fall, or applies it whole when the body is
 * kinematic. A step that finds the object away from its remembered position takes it as
 * teleported, and drops both the move and the fall speed.
 */
#include "engine/physics/Body.h"

#include <utility>

#include "engine/physics/Surroundings.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

constexpr float FastestFall = 50;
constexpr float LongestWalk = 100;  ///< In one step.

}  // namespace

REGISTER_KIND(Body, .needs = "CapsuleCollider");

void Body::Describe(Fields& fields) {
    fields.Add("kinematic", _kinematic);
    fields.Add("gravity", _gravity);
    fields.Check("gravity", _gravity >= 0, "must not be negative");
}

void Body::OnEnable() {
    Roster<Body>::Add(*this);
}

void Body::OnDisable() {
    Roster<Body>::Remove(*this);
    _move = {};
}

void Body::MovePosition(Vec3 position) {
    // Noting the current position first lets a move asked for after a teleport survive the step;
    // only a later teleport cancels it.
    if (std::exchange(_position, Position()) != Position()) _fallSpeed = 0;
    if (std::isfinite(SqrLength(position))) _move = position - _position;
}

void Body::Simulate(float delta) {
    Vec3 move = std::exchange(_move, {});
    const bool teleported = Position() != _position;
    if (teleported) move = {};
    if (teleported || _kinematic) _fallSpeed = 0;

    const Collider* capsule = Get<CapsuleCollider>();
    if (capsule && !_kinematic) move = Travel(*capsule, MoveTowards({}, Flat(move), LongestWalk), delta);
    if (move != Vec3()) Owner().SetPosition(Position() + move);
    _position = Position();
}

Vec3 Body::Travel(const Collider& capsule, Vec3 walk, float delta) {
    // Zero fall speed means standing, and only then is ground sought a step's height further down,
    // so that it keeps to stairs going down.
    const bool wasStanding = _fallSpeed == 0;
    _fallSpeed = std::min(_fallSpeed + _gravity * delta, FastestFall);
    const float fall = _fallSpeed * delta;

    const Surroundings surroundings(capsule, glm::length(walk) + fall);
    Vec3 feet = surroundings.Walk(surroundings.Free(surroundings.Feet()), walk);
    if (const std::optional<float> ground = surroundings.Ground(feet, wasStanding ? StepHeight + fall : fall)) {
        feet.y = *ground;
        _fallSpeed = 0;
    } else {
        feet.y -= fall;
    }

    // Rounding must not keep a body at rest moving.
    const Vec3 travel = feet - surroundings.Feet();
    // Zero here also spares the object a `SetPosition`.
    return SqrLength(travel) > 1e-10f ? travel : Vec3();
}

}  // namespace engine
