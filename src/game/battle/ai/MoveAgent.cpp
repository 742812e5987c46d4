/*
 * Passes a unit's movement on to its navigation agent, which does the walking, and remembers the
 * last destination asked for.
 */
#include "game/battle/ai/MoveAgent.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/ai/CloneManager.h"

namespace game {

REGISTER_KIND(MoveAgent);

void MoveAgent::Describe(Fields& fields) {
    UnitMove::Describe(fields);
    fields.Require("_agent", _agent);
}

void MoveAgent::Init(Ref<Collider> collider) {
    UnitMove::Init(collider);
    UpdatePriority();
}

void MoveAgent::UpdatePriority() {
    _agent->SetAvoidancePriority(CloneManager::GetNavMeshPriority());
}

void MoveAgent::MoveToTargetPosition() {
    _agent->SetDestination(TargetPosition);
}

void MoveAgent::MoveTo(Vec3 position) {
    TargetPosition = position;
    MoveToTargetPosition();
}

void MoveAgent::Teleport(Vec3 position) {
    // TargetPosition is left as it was, so a later MoveToTargetPosition still heads for the old
    // destination.
    _agent->Warp(position);
}

bool MoveAgent::IsMoved() const {
    // Comparing squares spares a root: the limit is a speed of 0.00001, below which the agent
    // counts as standing.
    return SqrLength(_agent->Velocity()) >= 1e-10f;
}

float MoveAgent::StopDistance() const {
    return _agent->StoppingDistance();
}

}  // namespace game
