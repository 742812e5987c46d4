/*
 * Implements the three things a turret does: attack, follow and sleep. Each data type reads its
 * settings and creates its ability, which keeps a reference to that data, so the data must outlive
 * it. Prepare has to run before Play, DoUpdate or Clear, because it sets the TurretData pointer
 * they use. Attack and follow turn the gun and show the aim line while they run, and both hide the
 * line in Clear.
 */
#include "game/battle/turret/TurretAbilities.h"

#include "engine/content/Fields.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/projectiles/ProjectileFactory.h"
#include "game/battle/turret/TurretAIData.h"
#include "game/battle/turret/TurretMove.h"
#include "game/framework/TransformRotator.h"

namespace game {

REGISTER_KIND(TurretAttackAbilityData);
REGISTER_KIND(TurretFollowAbilityData);
REGISTER_KIND(TurretSleepAbilityData);

namespace {

// Run every frame by attack and follow, because the enemy may move and the line's end points have
// to keep up with it.
void Aim(TurretAIData& turret) {
    turret.TurretMove().UpdateRotation(turret);
    turret.UpdateAimEffectVisibility(true);
}

}  // namespace

void TurretAttackAbilityData::Describe(Fields& fields) {
    fields.Require("AttackTriggerName", AttackTriggerName);
    fields.Add("Cooldown", Cooldown);
}

std::unique_ptr<Ability> TurretAttackAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<TurretAttackAbility>(ai, *this);
}

void TurretAttackAbility::Prepare() {
    TurretData = &dynamic_cast<TurretAIData&>(Data());
}

void TurretAttackAbility::Play() {
    StartAttack(_data.AttackTriggerName, _data.Cooldown);
    // Aims at once, so the turn does not wait for the first DoUpdate.
    Aim(*TurretData);
}

void TurretAttackAbility::DoUpdate(float) {
    Aim(*TurretData);
}

void TurretAttackAbility::Hit(const Target& enemy) {
    // The weapon is looked up at the moment of the hit, not when the attack began; with none in
    // hand no projectile is made.
    const Weapon* weapon = Data().WeaponsHolder()->CurrentWeapon();
    if (!weapon) return;
    weapon->PlayStartAttackEffect();
    ProjectileFactory::CreateProjectile(weapon->BulletPrefab(), *weapon, *enemy)
        .StartMovement(Data().Shared(), enemy, true);
}

void TurretAttackAbility::Clear(bool onDestroy) {
    AnimatedAttackAbility::Clear(onDestroy);
    TurretData->UpdateAimEffectVisibility(false);
}

void TurretFollowAbilityData::Describe(Fields& fields) {
    fields.Require("FollowTriggerName", FollowTriggerName);
    fields.Add("WaitTime", WaitTime);
}

std::unique_ptr<Ability> TurretFollowAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<TurretFollowAbility>(ai, *this);
}

void TurretFollowAbility::Prepare() {
    TurretData = &dynamic_cast<TurretAIData&>(Data());
}

void TurretFollowAbility::Play() {
    SetTrigger(_data.FollowTriggerName);
    _waitTimeLogic.Start(_data.WaitTime);
    // Only the line is asked for here; the turn itself begins with the first DoUpdate.
    TurretData->UpdateAimEffectVisibility(true);
}

void TurretFollowAbility::DoUpdate(float delta) {
    // This timer is what ends the ability, through IsPlay: a WaitTime of 0.5 at 0.1 a frame lasts
    // about five updates.
    _waitTimeLogic.TryUpdateWait(delta);
    Aim(*TurretData);
}

void TurretFollowAbility::Clear(bool) {
    // Without this the rotator would still hold the last turn it was given after the ability is
    // over.
    Data().TransformRotator().EndRotation();
    TurretData->UpdateAimEffectVisibility(false);
}

void TurretSleepAbilityData::Describe(Fields& fields) {
    fields.Require("SleepTriggerName", SleepTriggerName);
    fields.Add("WaitTime", WaitTime);
}

std::unique_ptr<Ability> TurretSleepAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<TurretSleepAbility>(ai, *this);
}

void TurretSleepAbility::Prepare() {
    TurretData = &dynamic_cast<TurretAIData&>(Data());
}

bool TurretSleepAbility::IsAvailable() {
    // An empty turret may sleep even with an enemy in its slot, while a loaded one may only when
    // the slot is empty.
    return !IsAlive() || !EnemyData().HasEnemy();
}

void TurretSleepAbility::Play() {
    SetTrigger(_data.SleepTriggerName);
    _waitTimeLogic.Start(_data.WaitTime);
    TurretData->UpdateAimEffectVisibility(false);
}

}  // namespace game
