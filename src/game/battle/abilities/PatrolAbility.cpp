/*
 * Walks a unit from point to point of its path with a rest at each. Play sets off for the first
 * point; DoUpdate notices the arrival, starts the rest and, when that is over, lets GoToNextPoint
 * take the next one.
 */
#include "game/battle/abilities/PatrolAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/ai/PatrolPath.h"

namespace game {

REGISTER_KIND(PatrolAbilityData);

void PatrolAbilityData::Describe(Fields& fields) {
    WalkingAbilityData::Describe(fields);
    fields.Add("IdleTime", IdleTime);
}

std::unique_ptr<Ability> PatrolAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<PatrolAbility>(ai, *this);
}

void PatrolAbility::Prepare() {
    AgentAbility::Prepare();
    _path = AgentData().Path();
}

bool PatrolAbility::IsAvailable() {
    return _path && IsAlive() && !EnemyData().HasEnemy();
}

void PatrolAbility::Play() {
    SetTrigger(_data.RunTriggerName);
    GoToNextPoint();
}

void PatrolAbility::GoToNextPoint() {
    const Vec3 point = _path->GetPositionAndUpdate();
    // Squared, so this is a distance of 0.00001. A path that gives the same point again leaves the
    // unit idle.
    if (SqrLength(point - Agent().TargetPosition) < 1e-10f) return;
    Agent().MoveTo(point);
    SetTrigger(_data.RunTriggerName);
}

void PatrolAbility::DoUpdate(float delta) {
    // Without the IsWait test the agent, still at its target, would start the rest anew every
    // frame.
    if (!_idleLogic.IsWait() && AIUnitUtils::IsNearTarget(Agent())) {
        SetTrigger(_data.IdleTriggerName);
        _idleLogic.Start(_data.IdleTime);
    }
    _idleLogic.TryUpdateWait(delta, [this] { GoToNextPoint(); });
}

void PatrolAbility::Clear(bool onDestroy) {
    if (!onDestroy) Agent().StopMove();
}

}  // namespace game
