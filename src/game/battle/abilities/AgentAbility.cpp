/*
 * Gives walking abilities their access to the move agent and a shared run-and-stop gait. Prepare
 * must come before AgentData or Agent, which use the pointer it stores.
 */
#include "game/battle/abilities/AgentAbility.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/ai/MoveAgent.h"

namespace game {

void WalkingAbilityData::Describe(Fields& fields) {
    fields.Require("IdleTriggerName", IdleTriggerName);
    fields.Require("RunTriggerName", RunTriggerName);
}

void AgentAbility::Prepare() {
    _agentData = &dynamic_cast<IAgentAbilityUnitData&>(Data());
}

MoveAgent& AgentAbility::Agent() const {
    return AgentData().MoveAgent();
}

void ChasingAbility::StartRunning() {
    SetTrigger(_triggers.RunTriggerName);
    _isRunning = true;
}

void ChasingAbility::RunTo(Vec3 position) {
    if (!_isRunning) StartRunning();
    Agent().MoveTo(position);
}

void ChasingAbility::Halt() {
    // The idle trigger fires only if the unit was running, but the agent is told to stop on every
    // call.
    if (std::exchange(_isRunning, false)) SetTrigger(_triggers.IdleTriggerName);
    Agent().StopMove();
}

}  // namespace game
