/*
 * Plays the death animation by firing one configured trigger, whose name is a required field of
 * the ability's record; nothing else happens here.
 */
#include "game/battle/abilities/DieAbility.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(DieAbilityData);

void DieAbilityData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
}

std::unique_ptr<Ability> DieAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<DieAbility>(ai, *this);
}

void DieAbility::Play() {
    SetTrigger(_data.TriggerName);
}

}  // namespace game
