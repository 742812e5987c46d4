/*
 * Plays an effect at the unit's buff point and marks the ability as used, which ends it and bars
 * it from being chosen again.
 */
#include "game/battle/abilities/SpawnAbility.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(SpawnAbilityData);

void SpawnAbilityData::Describe(Fields& fields) {
    fields.Add("SpawnEffect", SpawnEffect);
}

std::unique_ptr<Ability> SpawnAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<SpawnAbility>(ai, *this);
}

void SpawnAbility::Play() {
    // Before the effect, so that IsPlay turns false even if the spawn throws.
    EndSpawn();
    EffectController::Instance().Spawn(_data.SpawnEffect, nullptr, Data().BuffPoint()->Position());
}

}  // namespace game
