#pragma once

#include "game/battle/ai/UnitMove.h"

namespace game {

/// The legs of a unit that walks on the navigation mesh.
class MoveAgent : public UnitMove {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<Collider> collider) override;
    void UpdatePriority();

    void MoveToTargetPosition();

    /// Sets `TargetPosition` and walks there.
    void MoveTo(Vec3 position);
    void StopMove() { MoveTo(Position()); }
    void Teleport(Vec3 position) override;
    bool IsMoved() const;
    float StopDistance() const;

    NavAgent& Agent() const { return *_agent; }

    Vec3 TargetPosition;  ///< The last destination asked for.

private:
    Ref<NavAgent> _agent;
};

}  // namespace game
