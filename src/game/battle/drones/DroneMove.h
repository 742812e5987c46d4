#pragma once

#include "game/battle/ai/UnitMove.h"

namespace game {

/// Flies a drone in a straight line, through whatever is in the way.
class DroneMove : public UnitMove {
public:
    void Describe(Fields& fields) override;

    /// One frame's worth of the way.
    void MoveToTargetPosition();
    void StopMove();

    Vec3 TargetPosition{0};

private:
    float _moveSpeed = 10;
};

}  // namespace game
