/*
 * Walks an agent round its patrol path, sending it to the next point once it is near the current
 * one.
 */
#include "game/battle/ai/PatrolMovement.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/ai/AIUnitUtils.h"

namespace game {

REGISTER_KIND(PatrolMovement);

void PatrolMovement::Describe(Fields& fields) {
    NeedActivateView::Describe(fields);
    fields.Require("_agent", _agent);
    fields.Require("_data", _data);
}

void PatrolMovement::Init() {
    _agent->Warp(Position());
    _patrolPath.emplace(_data).Select();
    WalkOn();
}

void PatrolMovement::Update(float) {
    // There is no path before Init, so a view still waiting to be activated does nothing. The
    // agent may halt anywhere within its stopping distance, and a tighter test might never pass.
    if (_patrolPath && AIUnitUtils::IsNear(Position(), _nextPosition, _agent->StoppingDistance())) WalkOn();
}

void PatrolMovement::WalkOn() {
    _nextPosition = _patrolPath->GetPositionAndUpdate();
    _agent->SetDestination(_nextPosition);
}

}  // namespace game
