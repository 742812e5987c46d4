#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Moves its object's capsule among the solids that the capsule's layer meets: it falls, slides along them, steps over
/// low ones and is pushed out of any that appears round it. Setting the object's position teleports it.
class Body : public Component, public Mover {
public:
    void Describe(Fields& fields) override;

    /// Call it from a physics step: once the hooks have run, the body walks towards `position` as far as the solids let
    /// it. Its height is left to the ground and to gravity.
    void MovePosition(Vec3 position);

    /// A kinematic body neither falls nor meets anything, and goes exactly where it is told.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void Simulate(float delta);
    /// How far the body moves among the solids when it tries to walk by `walk`.
    Vec3 Travel(const Collider& capsule, Vec3 walk, float delta);

    bool _kinematic = false;
    float _gravity = 25;  ///< Units per second squared.

    Vec3 _position;  ///< Where it was last seen; an object found elsewhere has been teleported.
    Vec3 _move;      ///< What `MovePosition` asked of the coming step.
    float _fallSpeed = 0;
};

}  // namespace engine
