/*
 * Holds a unit in place for WaitTime seconds while it faces the player. Play sets the animation
 * and starts the wait, and IsPlay lasts as long as the wait does.
 */
#include "game/battle/abilities/WaitAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/player/Player.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(WaitAbilityData);

void WaitAbilityData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
    fields.Add("WaitTime", WaitTime);
}

std::unique_ptr<Ability> WaitAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<WaitAbility>(ai, *this);
}

void WaitAbility::Play() {
    SetTrigger(_data.TriggerName);
    _waitTimeLogic.Start(_data.WaitTime);
}

void WaitAbility::DoUpdate(float delta) {
    _waitTimeLogic.TryUpdateWait(delta);
    // Repeated at each update, so that the unit follows a player who moves.
    TurnTo(GameController::Instance().Player().Position());
}

}  // namespace game
