/*
 * Finds a unit's nearest enemy and tells whether the one it holds is within reach of the weapon in
 * hand. The enemy data searches through a callback into this record, and a successful search also
 * changes the weapon, so searching and measuring reach depend on each other.
 */
#include "game/battle/ai/AbilityUnitData.h"

#include "engine/core/Enum.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/units/CloneController.h"

namespace game {

AbilityUnitData::AbilityUnitData(std::shared_ptr<game::Health> health, Ref<IPositionHolder> positionHolder,
                                 Ref<IAnimatorHolder> animatorHolder,
                                 game::TeleportDestinationType teleportDestinationType, game::CloneSide side,
                                 game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward)
    : IAbilityUnitData(std::move(health), positionHolder, side, cloneTargetType, killRewardSum, itemsPerReward),
      _animatorHolder(animatorHolder) {
    // The callback keeps a bare `this`, so the record must stay at its address. The call is
    // virtual: once construction is over, it reaches the search of a derived class.
    _cloneEnemyData.SetGetNearestEnemyFunc([this] { return GetNearestEnemy(); });
    SetTeleportDestinationType(teleportDestinationType);
}

bool AbilityUnitData::IsNearEnemy() {
    return IsOnArena() && IsEnemyInReach();
}

bool AbilityUnitData::IsEnemyInReach() {
    const Weapon* weapon = WeaponsHolder()->CurrentWeapon();
    if (!weapon || !_cloneEnemyData.HasEnemy()) return false;
    // Reach is measured to the point the enemy offers for where this unit stands. For a UnitMove
    // that is the closest point of its collider, so a wide enemy can be struck from further off
    // its centre.
    const Vec3 aim = _cloneEnemyData.PeekEnemy()->PositionHolder().GetAttackPosition(PositionHolder().GetPosition());
    return AIUnitUtils::IsNear(PositionHolder(), aim, weapon->AttackRadiusWithTolerance());
}

Target AbilityUnitData::GetNearestEnemy() {
    if (!HasFlags(CloneTargetType(), game::CloneTargetType::Clone)) return nullptr;
    Target enemy = CloneController::Instance().TryGetNearestEnemy(*this);
    // Drawn here so that the reach test which follows a search measures with the attack weapon.
    if (enemy) WeaponsHolder()->Show(WeaponType::Attack);
    return enemy;
}

}  // namespace game
