#include "game/battle/abilities/AttackAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/projectiles/ProjectileFactory.h"
#include "game/framework/TransformRotator.h"

namespace game {

REGISTER_KIND(AttackAbilityData);

void AttackAbilityData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
    fields.Add("Cooldown", Cooldown);
}

std::unique_ptr<Ability> AttackAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<AttackAbility>(ai, *this);
}

bool AttackAbility::CanAttack() const {
    return IsAlive() && IsReadyToUse() && EnemyData().HasEnemy() && Data().IsNearEnemy() && Data().IsOnArena();
}

bool AttackAbility::IsAvailable() {
    if (CanAttack()) return true;
    const Target nearest = Data().GetNearestEnemy();
    if (!nearest) return false;
    EnemyData().SetEnemy(nearest);
    return CanAttack();
}

void AttackAbility::Play() {
    SetTrigger(_data.TriggerName);
    _hit = _context.OnAttackAnim.Subscribe([this] { OnAttackAnim(); });
    _ended = _context.OnEndAttackAnim.Subscribe([this] { _isPlaying = false; });
    _isPlaying = true;
    _cooldown = _data.Cooldown;
    UpdateRotation();
}

void AttackAbility::UpdateRotation() const {
    if (EnemyData().HasEnemy()) TurnTo(EnemyData().Enemy()->PositionHolder().GetPosition());
}

void AttackAbility::OnAttackAnim() const {
    if (!EnemyData().HasEnemy() || !Data().IsNearEnemy()) return;
    const std::shared_ptr<UnitData> unit = Data().Shared();
    const Target enemy = EnemyData().Enemy();
    const Weapon& weapon = *unit->WeaponsHolder()->CurrentWeapon();
    if (weapon.ProjectileType() == WeaponProjectileType::Bullet) {
        weapon.PlayStartAttackEffect();
        ProjectileFactory::CreateProjectile(weapon.BulletPrefab(), weapon, *enemy)
            .StartMovement(unit, enemy, enemy->IsPlayer());
    } else if (enemy->IsPlayer()) {
        DamageManager::ShowDamageNumber(*enemy, unit->Damage());
        DamageManager::Damage(unit, enemy, unit->HitEffectData);
    } else {
        DamageManager::Damage(unit, enemy, {});
    }
}

void AttackAbility::Clear(bool) {
    Data().TransformRotator().EndRotation();
    _hit = {};
    _ended = {};
}

}  // namespace game
