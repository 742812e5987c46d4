/*
 * Extends the common unit data with the mover and the followed point that the drone abilities
 * steer by, and with the answers that keep traps off drones.
 */
#pragma once

#include "game/battle/ai/AbilityUnitData.h"

namespace game {

class DroneMove;

/// The record of a drone.
class DroneAIData : public AbilityUnitData {
public:
    DroneAIData(std::shared_ptr<game::Health> health, game::DroneMove& droneMove, Ref<IAnimatorHolder> animatorHolder,
                game::TeleportDestinationType teleportDestinationType, game::CloneSide side,
                game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward,
                Ref<Object> dronePoint);

    game::DroneMove& DroneMove() const { return *_droneMove; }
    const Ref<Object>& DronePoint() const { return _dronePoint; }

    game::TransformRotator& TransformRotator() const override;
    bool CanBeDamagedByTrap() const override { return false; }
    // TrapDamageRule skips such a target, and DefaultDamageRule uses this to tell a drone's kills
    // apart.
    bool IsDrone() const override { return true; }

    /// Measured to the enemy's feet, and wherever the drone itself is.
    bool IsNearEnemy() override;

private:
    Ref<game::DroneMove> _droneMove;
    // May be empty, in which case the drone stays where it is.
    Ref<Object> _dronePoint;
};

}  // namespace game
