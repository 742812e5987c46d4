/*
 * Gives a pet two abilities, running after its follow point and playing a random trick, which
 * become available on opposite sides of the same distance check. Both end through the shared
 * countdown, which clears `_isPlay`: the run starts it on arrival, the trick as soon as it plays.
 * `Prepare` must come before the rest, since `PetData` is null until then.
 */
#include "game/battle/pet/PetAbilities.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/pet/PetAIData.h"
#include "game/framework/Helper.h"
#include "game/framework/TransformRotator.h"

namespace game {

REGISTER_KIND(PetMoveAbilityData);
REGISTER_KIND(PetRandomAnimationAbilityData);

namespace {

/// Added to the agent's stopping distance, which it may never quite reach.
constexpr float ArrivalMargin = 0.25f;

/// Further than this its master has been teleported, perhaps where no way leads, and it jumps after him.
constexpr float CatchUpDistance = 25;

}  // namespace

void PetAbility::Prepare() {
    PetData = &dynamic_cast<PetAIData&>(Data());
}

void PetAbility::Clear(bool onDestroy) {
    // On destruction it leaves before it touches the unit's rotator.
    if (onDestroy) return;
    Data().TransformRotator().EndRotation();
    _waitTimeLogic.Clear();
}

void PetAbility::FaceFollower() const {
    if (const Ref<IPositionHolder> follower = PetData->PetData().Follower()) TurnTo(follower->GetPosition());
}

void PetAbility::RestartCountdown(float seconds) {
    _waitTimeLogic.Clear();
    _waitTimeLogic.Start(seconds);
}

void PetAbility::UpdateCountdown(float delta) {
    _waitTimeLogic.TryUpdateWait(delta, [this] { _isPlay = false; });
}

void PetMoveAbilityData::Describe(Fields& fields) {
    WalkingAbilityData::Describe(fields);
    fields.Add("ExitTime", ExitTime);
}

std::unique_ptr<Ability> PetMoveAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<PetMoveAbility>(ai, *this);
}

bool PetMoveAbility::IsAvailable() {
    return IsAlive() && !PetData->IsFollowTargetNear();
}

void PetMoveAbility::Play() {
    _isPlay = true;
    // Running is set before the first position check, so that check already uses the short arrival
    // distance and not the wider follow distance.
    StartRunning();
    UpdatePosition();
}

void PetMoveAbility::DoUpdate(float delta) {
    UpdatePosition();
    UpdateCountdown(delta);
}

void PetMoveAbility::Clear(bool onDestroy) {
    PetAbility::Clear(onDestroy);
    if (!onDestroy) PetData->MoveAgent().StopMove();
}

void PetMoveAbility::UpdatePosition() {
    if (!PetData->FollowTarget()) return;
    MoveAgent& agent = PetData->MoveAgent();
    if (!PetData->IsFollowTargetNear(CatchUpDistance)) agent.Teleport(PetData->FollowTarget()->Position());
    // Two distances keep it from flickering between run and idle. With a stopping distance of 1
    // and a follow distance of 4, it sets off beyond 4, runs until it is within 1.25, and then
    // stands until the gap passes 4 again.
    const bool isNear =
        _isRunning ? PetData->IsFollowTargetNear(agent.StopDistance() + ArrivalMargin) : PetData->IsFollowTargetNear();
    if (isNear) {
        // Only on the change from running to standing, because a restart on every update would
        // keep the countdown from ever finishing.
        if (_isRunning) StopRunning();
        FaceFollower();
    } else {
        if (!_isRunning) StartRunning();
        agent.MoveTo(PetData->FollowTarget()->Position());
    }
}

void PetMoveAbility::StartRunning() {
    SetTrigger(_data.RunTriggerName);
    _isRunning = true;
    // Drops the wait from an earlier arrival, so the ability cannot end in the middle of a new
    // run.
    _waitTimeLogic.Clear();
    Data().TransformRotator().EndRotation();
}

void PetMoveAbility::StopRunning() {
    SetTrigger(_data.IdleTriggerName);
    _isRunning = false;
    RestartCountdown(_data.ExitTime);
    PetData->MoveAgent().StopMove();
}

void PetRandomAnimationAbilityData::Describe(Fields& fields) {
    fields.Add("TriggerNames", TriggerNames);
    fields.Add("PlayTime", PlayTime);
}

std::unique_ptr<Ability> PetRandomAnimationAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<PetRandomAnimationAbility>(ai, *this);
}

bool PetRandomAnimationAbility::IsAvailable() {
    // `IsPlay` asks this as well, so a trick ends when the follow point moves away, even with time
    // left.
    return IsAlive() && PetData->IsFollowTargetNear();
}

void PetRandomAnimationAbility::Play() {
    _isPlay = true;
    // When no name comes back, no trigger is set, but the ability still lasts for `PlayTime`.
    if (const std::string* trick = Helper::Random(_data.TriggerNames)) SetTrigger(*trick);
    RestartCountdown(_data.PlayTime);
}

void PetRandomAnimationAbility::DoUpdate(float delta) {
    FaceFollower();
    UpdateCountdown(delta);
}

}  // namespace game
