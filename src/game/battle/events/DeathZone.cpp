/*
 * Runs a zone on three countdowns: the interval ends in a strike, the strike starts the delay that
 * ends in damage, and an optional lifetime ends in destruction. Init must come before the first
 * strike's damage, as it builds the damage rule. With an interval of 1 and a delay of 0.5, strikes
 * come at about 1, 2 and 3 seconds and their damage at 1.5, 2.5 and 3.5.
 */
#include "game/battle/events/DeathZone.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneFields.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(DeathZone);

void DeathZoneData::Describe(Fields& fields) {
    fields.Add("DamageInRadiusData", DamageInRadiusData);
    fields.Add("DamageInterval", DamageInterval);
    fields.Add("DamageDelay", DamageDelay);
    fields.Add("HasLifeTime", HasLifeTime);
    fields.Add("LifeTime", LifeTime);
}

void DeathZone::Describe(Fields& fields) {
    fields.Add("_customEffectData", _customEffectData);
    fields.Add("_animator", _animator);
    fields.Add("_damageAnim", _damageAnim);
}

void DeathZone::Init(const DeathZoneData& data) {
    _data = data;
    _damageRule.emplace(data.DamageInRadiusData);
    _damageIntervalLogic.Start(data.DamageInterval);
    if (data.HasLifeTime) _lifeTimeLogic.Start(data.LifeTime);
}

void DeathZone::Unlock() {
    _isLocked = false;
    _damageIntervalLogic.Clear();
    // Drops the damage of a strike that was still pending when the zone was locked. The lifetime
    // is left alone and goes on from where it stopped.
    _damageDelayLogic.Clear();
    _damageIntervalLogic.Start(_data.DamageInterval);
}

void DeathZone::Clear() {
    _damageIntervalLogic.Clear();
    _damageDelayLogic.Clear();
    _lifeTimeLogic.Clear();
}

void DeathZone::Update(float delta) {
    if (_isLocked) return;
    _damageIntervalLogic.TryUpdateWait(delta, [this] { Strike(); });
    _damageDelayLogic.TryUpdateWait(delta, [this] { _damageRule->Damage({.CenterPoint = _centerDamagePoint}); });
    // Last, as it destroys the zone's own object.
    _lifeTimeLogic.TryUpdateWait(delta, [this] { Owner().Destroy(); });
}

void DeathZone::Strike() {
    _centerDamagePoint = Position();
    if (_customEffectData.Validate(false)) EffectController::Instance().Spawn(_customEffectData);
    if (_animator) _animator->Play(_damageAnim);
    _damageDelayLogic.Start(_data.DamageDelay);
    _damageIntervalLogic.Start(_data.DamageInterval);
}

}  // namespace game
