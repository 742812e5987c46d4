/*
 * Answers a hit with a delayed one. StartReflect scales the damage and hands a routine to
 * GameController, and the routine works on its own copies of the arguments, not on this object.
 */
#include "game/battle/units/ReflectDamageLogic.h"

#include <cmath>

#include "engine/scene/SceneFields.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/units/Health.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"
#include "game/startup/GameController.h"

namespace game {

namespace {

// Taken by value because the routine goes on after StartReflect has returned.
Routine Reflect(Target from, Target target, float damage, ReflectDamageData data) {
    if (target->Health().IsDie()) co_return;
    if (target->BuffPoint()) {
        EffectController::Instance().Spawn(data.Effect, target->CenterPoint().Get(), target->BuffPoint()->Position());
    }
    co_await Seconds(data.Delay);
    // Tested again, since the target may have died during the delay.
    if (!target->Health().IsDie()) DamageManager::Damage(from, target, damage, {});
}

}  // namespace

void ReflectDamageData::Describe(Fields& fields) {
    fields.Add("ReflectDamageMultiplier", ReflectDamageMultiplier);
    fields.Add("Delay", Delay);
    fields.Add("Effect", Effect);
}

void ReflectDamageLogic::StartReflect(const Target& target, float damage) const {
    if (!target || _data.ReflectDamageMultiplier <= 0) return;
    GameController::Instance().StartRoutine(Reflect(_from.lock(), target, GetReflectDamage(damage), _data));
}

float ReflectDamageLogic::GetReflectDamage(float damage) const {
    // Rounded up: a multiplier of 0.25 turns a hit of 10 into 3, not 2.5.
    return std::ceil(_data.ReflectDamageMultiplier * damage);
}

}  // namespace game
