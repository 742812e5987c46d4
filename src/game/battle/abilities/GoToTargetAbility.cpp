/*
 * Sends a unit to a point of its path and sets it idle there. Prepare fetches the path,
 * IsAvailable itself gives the walking order, and DoUpdate ends the run once the agent has
 * arrived. IsPlay asks IsAvailable again, so the order and the run trigger are repeated until the
 * unit is near.
 */
#include "game/battle/abilities/GoToTargetAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/ai/PatrolPath.h"

namespace game {

REGISTER_KIND(GoToTargetAbilityData);

std::unique_ptr<Ability> GoToTargetAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<GoToTargetAbility>(ai, *this);
}

void GoToTargetAbility::Prepare() {
    AgentAbility::Prepare();
    _path = AgentData().Path();
}

bool GoToTargetAbility::IsAvailable() {
    // These tests come first because GetPositionAndUpdate moves the path on.
    if (!_path || !IsAlive() || EnemyData().HasEnemy()) return false;
    const Vec3 point = _path->GetPositionAndUpdate();
    if (AIUnitUtils::IsNear(Agent(), point)) return false;
    Agent().MoveTo(point);
    SetTrigger(_data.RunTriggerName);
    return true;
}

void GoToTargetAbility::Play() {
    _isRunning = true;
    SetTrigger(_data.RunTriggerName);
}

void GoToTargetAbility::DoUpdate(float) {
    if (!AIUnitUtils::IsNearTarget(Agent())) return;
    _isRunning = false;
    SetTrigger(_data.IdleTriggerName);
}

void GoToTargetAbility::Clear(bool onDestroy) {
    _isRunning = false;
    if (!onDestroy) Agent().StopMove();
}

}  // namespace game
