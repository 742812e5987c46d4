/*
 * Hands the turret's rotator a rotation toward the enemy's position; with no enemy, or when no
 * rotation can be worked out, the rotator is left as it was.
 */
#include "game/battle/turret/TurretMove.h"

#include "game/battle/units/EnemyData.h"
#include "game/battle/units/UnitData.h"
#include "game/framework/TransformExtensions.h"
#include "game/framework/TransformRotator.h"

namespace game {

REGISTER_KIND(TurretMove);

void TurretMove::UpdateRotation(UnitData& data) const {
    if (!data.EnemyData().HasEnemy()) return;
    const auto rotation =
        TransformExtensions::TryGetTargetRotation(Owner(), data.EnemyData().Enemy()->PositionHolder().GetPosition());
    if (rotation) TransformRotator().SetRotation(*rotation);
}

}  // namespace game
