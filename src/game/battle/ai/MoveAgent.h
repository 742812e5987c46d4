#pragma once

#include "engine/scene/Component.h"
#include "game/battle/units/IPositionHolder.h"

namespace game {

class TransformRotator;

/// The legs of a unit that walks on the navigation mesh.
class MoveAgent : public Component, public IPositionHolder {
public:
    void Describe(Fields& fields) override;

    /// `collider` is what attackers measure their reach to.
    void Init(Ref<Collider> collider);
    void UpdatePriority();

    void MoveToTargetPosition();

    /// Sets `TargetPosition` and walks there.
    void MoveTo(Vec3 position);
    void StopMove() { MoveTo(Position()); }
    void Teleport(Vec3 position);
    bool IsMoved() const;
    float StopDistance() const;

    NavAgent& Agent() const { return *_agent; }
    game::TransformRotator& TransformRotator() const { return *_transformRotator; }

    Vec3 GetPosition() const override { return Position(); }
    Vec3 GetForward() const override { return Owner().Forward(); }
    Object& GetTransform() const override { return Owner(); }
    Vec3 GetAttackPosition(Vec3 from) const override;
    void SetPosition(Vec3 position) override { Teleport(position); }

    Vec3 TargetPosition;  ///< The last destination asked for.

private:
    Ref<NavAgent> _agent;
    Ref<game::TransformRotator> _transformRotator;
    Ref<Collider> _collider;
};

}  // namespace game
