/*
 * Ties a turret's record to its mover and aim line, and decides when that line is drawn. The
 * abilities ask for the line, and it appears only if there is a weapon, an enemy with a center
 * point, and a gun already turned close enough to it.
 */
#include "game/battle/turret/TurretAIData.h"

#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/turret/TurretMove.h"
#include "game/battle/turret/WeaponAimEffect.h"

namespace game {

namespace {

// The limit itself is excluded: at 9 the line shows, at 10 it does not.
constexpr float AimAngle = 10;

}  // namespace

TurretAIData::TurretAIData(std::shared_ptr<game::Health> health, game::TurretMove& turretMove,
                           Ref<IAnimatorHolder> animatorHolder, game::CloneSide side,
                           game::CloneTargetType cloneTargetType, Ref<WeaponAimEffect> weaponAimEffect)
    : AbilityUnitData(std::move(health), &turretMove, animatorHolder, game::TeleportDestinationType::None, side,
                      cloneTargetType, 0, 0),
      _turretMove(turretMove),
      _weaponAimEffect(weaponAimEffect) {}

TransformRotator& TurretAIData::TransformRotator() const {
    return _turretMove->TransformRotator();
}

void TurretAIData::UpdateAimEffectVisibility(bool isVisible) {
    const Weapon* weapon = WeaponsHolder()->CurrentWeapon();
    if (!weapon) return;
    // The order matters: Enemy is dereferenced only after HasEnemy has said there is one.
    if (!isVisible || !EnemyData().HasEnemy() || !EnemyData().Enemy()->CenterPoint()) {
        _weaponAimEffect->UpdateVisibility(false);
        return;
    }
    const Vec3 start = weapon->ShotPoint().Position();
    const Vec3 end = EnemyData().Enemy()->CenterPoint()->Position();
    // Measured from the mover's forward direction, but toward the target from the weapon's shot
    // point.
    const bool isAimed = AngleBetween(_turretMove->GetForward(), end - start) < AimAngle;
    _weaponAimEffect->UpdateVisibility(isAimed);
    if (isAimed) _weaponAimEffect->UpdatePoints(start, end);
}

}  // namespace game
