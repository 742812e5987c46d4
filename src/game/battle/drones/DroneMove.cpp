/*
 * Moves a drone towards TargetPosition, which callers set beforehand.
 */
#include "game/battle/drones/DroneMove.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_KIND(DroneMove);

void DroneMove::Describe(Fields& fields) {
    UnitMove::Describe(fields);
    fields.Add("_moveSpeed", _moveSpeed);
}

void DroneMove::MoveToTargetPosition() {
    // At speed 10, a frame of 0.02 seconds covers 0.2 units, and MoveTowards does not overshoot.
    Owner().SetPosition(MoveTowards(Position(), TargetPosition, _moveSpeed * Time::Delta()));
}

void DroneMove::StopMove() {
    TargetPosition = Position();
    MoveToTargetPosition();
}

}  // namespace game
