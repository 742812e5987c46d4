/*
 * Spawns its effects once at the start, then deals damage to the arena each time its countdown
 * ends and starts the countdown again. With an interval of 1 the first damage comes after about a
 * second, not at once.
 */
#include "game/battle/events/IllnessZone.h"

#include "engine/scene/SceneFields.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(IllnessZone);

void IllnessZoneData::Describe(Fields& fields) {
    fields.Add("Damage", Damage);
    fields.Add("DamageInterval", DamageInterval);
    fields.Add("FromSide", FromSide);
}

void IllnessZone::Describe(Fields& fields) {
    fields.Add("_customEffectDatas", _customEffectDatas);
}

void IllnessZone::Init(const IllnessZoneData& data) {
    _data = data;
    for (const CustomEffectData& effectData : _customEffectDatas) {
        if (effectData.Validate(false)) _effects.push_back(EffectController::Instance().Spawn(effectData));
    }
    _damageTimeLogic.Start(data.DamageInterval);
}

void IllnessZone::Update(float delta) {
    _damageTimeLogic.TryUpdateWait(delta, [this] {
        // The same side is named twice: as the source of the damage and as the one it passes over.
        _damageRule.Damage({.FromSide = _data.FromSide, .Damage = _data.Damage, .ExceptSide = _data.FromSide});
        _damageTimeLogic.Start(_data.DamageInterval);
    });
}

void IllnessZone::OnDestroy() {
    _damageTimeLogic.Clear();
    for (const Ref<CustomEffect>& effect : _effects) {
        // An effect may have ended before the zone does.
        if (effect) effect->Owner().Destroy();
    }
}

}  // namespace game
