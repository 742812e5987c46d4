/*
 * Plays an attack animation and delivers its hit according to the weapon in hand. Play starts the
 * animation and cooldown and turns the unit once, as DoUpdate does nothing; Hit then chooses
 * between a projectile and a direct blow.
 */
#include "game/battle/abilities/AttackAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/projectiles/ProjectileFactory.h"

namespace game {

REGISTER_KIND(AttackAbilityData);

void AttackAbilityData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
    fields.Add("Cooldown", Cooldown);
}

std::unique_ptr<Ability> AttackAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<AttackAbility>(ai, *this);
}

void AttackAbility::Play() {
    StartAttack(_data.TriggerName, _data.Cooldown);
    UpdateRotation();
}

void AttackAbility::UpdateRotation() const {
    TurnToEnemy();
}

void AttackAbility::Hit(const Target& enemy) {
    // Holding the unit here keeps it alive until the hit has been dealt.
    const std::shared_ptr<UnitData> unit = Data().Shared();
    const Weapon& weapon = *unit->WeaponsHolder()->CurrentWeapon();
    if (weapon.ProjectileType() == WeaponProjectileType::Bullet) {
        weapon.PlayStartAttackEffect();
        // No damage is dealt in this branch; the projectile sets off with both the unit and its
        // target.
        ProjectileFactory::CreateProjectile(weapon.BulletPrefab(), weapon, *enemy)
            .StartMovement(unit, enemy, enemy->IsPlayer());
    } else if (enemy->IsPlayer()) {
        DamageManager::ShowDamageNumber(*enemy, unit->Damage());
        DamageManager::Damage(unit, enemy, unit->HitEffectData);
    } else {
        // Targets other than the player get the same blow with no damage number and an empty hit
        // effect.
        DamageManager::Damage(unit, enemy, {});
    }
}

}  // namespace game
