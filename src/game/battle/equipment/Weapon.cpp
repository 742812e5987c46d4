/*
 * Describes a weapon's content, finds what the player would hit with it and plays its effects.
 * TryFindPlayerTarget chooses the attack or the mining search by the weapon's type, and both are
 * virtual, so a subclass can widen one without touching the choice. The searches here return one
 * nearest target at most. BonusWeapon keeps the searches but takes its damage from the player's
 * unlocked weapon instead of its own field.
 */
#include "game/battle/equipment/Weapon.h"

#include "engine/effects/LightningBolt.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/player/PlayerAttackData.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/Helper.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(Weapon);
REGISTER_KIND(BonusWeapon);

namespace {

void TrySpawn(const CustomEffectData& data) {
    if (data.Validate(false)) EffectController::Instance().Spawn(data);
}

// The data is taken by value because the routine is suspended while the bolt shows, and the weapon
// that owns the data may be destroyed meanwhile.
Routine ShowLightning(LightningBoltData data, Ref<Object> from, Ref<Object> to) {
    const Ref<LightningBolt> bolt = data.LightningPrefab.Instantiate();
    bolt->SetEnds(*from, *to);
    co_await Seconds(data.LightningTime);
    // The bolt may have been destroyed during the wait, for instance with its scene.
    if (bolt) bolt->Owner().Destroy();
}

}  // namespace

void LightningBoltData::Describe(Fields& fields) {
    fields.Add("StepRange", StepRange);
    fields.Add("StepCount", StepCount);
    fields.Add("DamageStepFade", DamageStepFade);
    fields.Add("LightningTime", LightningTime);
    fields.Require("LightningPrefab", LightningPrefab);
}

void Weapon::Describe(Fields& fields) {
    fields.Add("_damage", _damage);
    fields.Add("_weaponType", _weaponType);
    fields.Add("_hitPoint", _hitPoint);
    fields.Add("_attackType", _attackType);
    fields.Add("_weaponAnimationType", _weaponAnimationType);
    fields.Add("_projectileType", _projectileType);
    fields.Add("_withBullet", _withBullet);
    fields.Add("_shotPoint", _shotPoint);
    fields.Add("_bulletPrefab", _bulletPrefab);
    // The checks read _projectileType, so they must stay below the line that loads it.
    fields.Check("_bulletPrefab", _projectileType != WeaponProjectileType::Bullet || _bulletPrefab,
                 "a weapon that shoots needs it");
    fields.Add("_lightningBoltData", _lightningBoltData);
    fields.Check("_lightningBoltData",
                 _projectileType != WeaponProjectileType::LightningBolt || _lightningBoltData.LightningPrefab,
                 "a lightning weapon needs it");
    fields.Add("_startAttackEffectDatas", _startAttackEffectDatas);
    fields.Add("_attackEventEffectDatas", _attackEventEffectDatas);
    fields.Add("_blinkEffect", _blinkEffect);
    fields.Add("_attackRadius", _attackRadius);
    fields.Add("_attackAngle", _attackAngle);
    fields.Add("_hitEffect", _hitEffect);
    fields.Add("_attackDelay", _attackDelay);
}

Targets Weapon::TryFindPlayerTarget(const PlayerAttackData& data, bool checkAngle) const {
    return _weaponType == game::WeaponType::Attack ? TryFindPlayerAttackTarget(data, checkAngle)
                                                   : TryFindPlayerMiningTarget(data, checkAngle);
}

Targets Weapon::TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const {
    // The angle is passed along even when checkAngle is false; the flag decides whether it counts.
    const Target enemy = CloneController::Instance().TryGetNearestEnemy(*data.PlayerData, AttackRadiusWithTolerance(),
                                                                        checkAngle, _attackAngle, true);
    return enemy ? Targets{enemy} : Targets();
}

Targets Weapon::TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const {
    const Target rock = Helper::TryGetNearestMiningObject(*data.PlayerData, AttackRadiusWithTolerance(), checkAngle,
                                                          _attackAngle, /*withBase=*/true);
    return rock ? Targets{rock} : Targets();
}

float Weapon::AttackRadiusWithTolerance() const {
    // The tolerance widens the search and not the weapon's stated radius: a radius of 1.5 with a
    // tolerance of 0.5 searches to 2, while AttackRadius still gives 1.5.
    return _attackRadius + Facade::Settings().NearEnemyDistanceTolerance;
}

void Weapon::PlayStartAttackEffect() const {
    // Entries that fail their validation are skipped one by one, so the others still play.
    std::ranges::for_each(_startAttackEffectDatas, TrySpawn);
}

void Weapon::PlayAttackEventEffect() const {
    std::ranges::for_each(_attackEventEffectDatas, TrySpawn);
}

void Weapon::StartBlinkEffect(Ref<Object> spawnPoint, Ref<Object> parent) const {
    TrySpawn({_blinkEffect, spawnPoint, parent});
}

Routine Weapon::ShowChainCrt(Ref<Object> from, Ref<Object> to) const {
    return ShowLightning(_lightningBoltData, from, to);
}

void BonusWeapon::Describe(Fields& fields) {
    // The base fields come first, as this weapon still needs its type, reach and effects from
    // them.
    Weapon::Describe(fields);
    fields.Add("_damageMultiplier", _damageMultiplier);
}

float BonusWeapon::Damage() const {
    // Asks for the unlocked weapons and not for GetPlayerWeapons, since a buff may have put this
    // very weapon there and the call would then lead back to itself. With a multiplier of 2 and an
    // unlocked weapon of the same type that deals 15, the damage is 30.
    for (const Template<Weapon>& own : UpgradeController::Instance().GetCurrentWeapons()) {
        if (own->WeaponType() == WeaponType()) return _damageMultiplier * own->Damage();
    }
    // The player has no weapon of this type unlocked, so there is nothing to multiply.
    return 0;
}

}  // namespace game
