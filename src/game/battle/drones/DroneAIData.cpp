/*
 * Builds a drone's data on top of the common ability unit and answers whether its enemy is within
 * weapon reach. The same mover is handed to the base class and kept here under its own type, so
 * drone code can steer it without a cast.
 */
#include "game/battle/drones/DroneAIData.h"

#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/drones/DroneMove.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

DroneAIData::DroneAIData(std::shared_ptr<game::Health> health, game::DroneMove& droneMove,
                         Ref<IAnimatorHolder> animatorHolder, game::TeleportDestinationType teleportDestinationType,
                         game::CloneSide side, game::CloneTargetType cloneTargetType, double killRewardSum,
                         int itemsPerReward, Ref<Object> dronePoint)
    : AbilityUnitData(std::move(health), &droneMove, animatorHolder, teleportDestinationType, side, cloneTargetType,
                      killRewardSum, itemsPerReward),
      _droneMove(droneMove),
      _dronePoint(dronePoint) {}

TransformRotator& DroneAIData::TransformRotator() const {
    return _droneMove->TransformRotator();
}

bool DroneAIData::IsNearEnemy() {
    const Weapon* weapon = WeaponsHolder()->CurrentWeapon();
    // The order of the tests matters: weapon and enemy are proved present before either is used.
    // With an attack radius of 5 and a tolerance of 0.5, the reach is 5.5.
    return weapon && EnemyData().HasEnemy() &&
           AIUnitUtils::IsNear(PositionHolder(), EnemyData().Enemy()->PositionHolder().GetPosition(),
                               weapon->AttackRadius() + Facade::Settings().NearEnemyDistanceTolerance);
}

}  // namespace game
