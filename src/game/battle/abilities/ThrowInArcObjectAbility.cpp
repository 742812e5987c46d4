/*
 * Throws a salvo of bullets in arcs at a list of points. Play starts the cooldown and throws the
 * first bullet, and each Throw arms the wait that leads to the next, until the count is reached.
 * DoUpdate only runs that wait.
 */
#include "game/battle/abilities/ThrowInArcObjectAbility.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/projectiles/ThrowInArcBullet.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(ThrowInArcObjectAbilityData);

void ThrowInArcObjectAbilityData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
    fields.Add("Cooldown", Cooldown);
    fields.Add("BulletSpawnCount", BulletSpawnCount);
    fields.Add("BulletSpawnInterval", BulletSpawnInterval);
    fields.Add("BulletMoveHeight", BulletMoveHeight);
    fields.Add("BulletMoveTime", BulletMoveTime);
    fields.Require("BulletPrefab", BulletPrefab);
    fields.Add("BulletSpawnPoint", BulletSpawnPoint);
    fields.Add("BulletToPoints", BulletToPoints);
    fields.Add("BulletSpawnEffectData", BulletSpawnEffectData);
    fields.Add("DamageInRadiusData", DamageInRadiusData);
    fields.Add("BulletDeathZonePrefab", BulletDeathZonePrefab);
    fields.Add("BulletDeathZoneData", BulletDeathZoneData);
    // Throw divides by the number of points, so the list must not be empty.
    fields.CheckFilled("BulletToPoints", BulletToPoints);
}

std::unique_ptr<Ability> ThrowInArcObjectAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<ThrowInArcObjectAbility>(ai, *this);
}

void ThrowInArcObjectAbility::Play() {
    // Each salvo starts again from the first target point.
    _spawnCount = 0;
    StartCooldown(_data.Cooldown);
    SetTrigger(_data.TriggerName);
    Throw();
}

void ThrowInArcObjectAbility::DoUpdate(float delta) {
    _waitTimeLogic.TryUpdateWait(delta, [this] { Throw(); });
}

void ThrowInArcObjectAbility::Throw() {
    const Object& origin = _data.BulletSpawnPoint ? *_data.BulletSpawnPoint : Data().PositionHolder().GetTransform();
    // The remainder wraps round the list: with 3 points and 5 bullets the targets are 0, 1, 2, 0,
    // 1.
    const Object& target = *_data.BulletToPoints[_spawnCount % std::ssize(_data.BulletToPoints)];
    ThrowInArcBullet& bullet = _data.BulletPrefab.Instantiate(origin.Position());
    bullet.Init(_data.DamageInRadiusData);
    bullet.SetDeathZone(_data.BulletDeathZonePrefab, _data.BulletDeathZoneData);
    bullet.Launch(target.Position(), _data.BulletMoveHeight, _data.BulletMoveTime);

    // Counted after the launch. With a count of 3 the tests are 1 < 3, 2 < 3 and 3 < 3, so the
    // third bullet ends the salvo and starts no wait. With a count of 1 the ability is over as
    // soon as Play returns.
    _isPlaying = ++_spawnCount < _data.BulletSpawnCount;
    if (_isPlaying) _waitTimeLogic.Start(_data.BulletSpawnInterval);
    if (_data.BulletSpawnEffectData.Validate(false)) EffectController::Instance().Spawn(_data.BulletSpawnEffectData);
}

}  // namespace game
