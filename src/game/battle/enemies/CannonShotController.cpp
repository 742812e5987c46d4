/*
 * Plays a cannon shot as a timed routine: camera shake, effects, then damage to the arena. Play
 * hands back the task of that routine, so a caller can wait for the hit.
 */
#include "game/battle/enemies/CannonShotController.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/player/CameraShaker.h"
#include "game/scene/CameraController.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(CannonShotController);

void CannonShotController::Describe(Fields& fields) {
    fields.Add("_aoeEffectDelay", _aoeEffectDelay);
    fields.Add("_shotAfterEffectDelay", _shotAfterEffectDelay);
    fields.Add("_aoeDatas", _aoeDatas);
}

Task CannonShotController::Play(CloneSide fromSide, float damage) {
    return StartRoutine(Shoot({.FromSide = fromSide, .Damage = damage}));
}

Routine CannonShotController::Shoot(DamageInfo damageInfo) {
    _isDuringShot = true;
    CameraController::Instance().CameraShaker().Shake();
    co_await Seconds(_aoeEffectDelay);
    // Each effect runs as its own routine, so its delay and repeats do not hold up the damage.
    // With the default delays that lands 0.5 + 3.5 = 4 seconds after the shot.
    for (const AoeEffectData& data : _aoeDatas) StartRoutine(ShowEffect(data));
    co_await Seconds(_shotAfterEffectDelay);
    _damageRule.Damage(damageInfo);
    _isDuringShot = false;
}

Routine CannonShotController::ShowEffect(AoeEffectData data) {
    co_await Seconds(data.Delay);
    for (int count = 0; count < data.RepeatCount; ++count) {
        EffectController::Instance().Spawn(data);
        co_await Seconds(data.RepeatTime);
    }
}

}  // namespace game
