/*
 * Builds a pet's record and answers its distance question. The one agent is both handed to the
 * base as a pointer and kept here, so that abilities can command it directly.
 */
#include "game/battle/pet/PetAIData.h"

#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/MoveAgent.h"

namespace game {

PetAIData::PetAIData(std::shared_ptr<game::Health> health, game::MoveAgent& moveAgent,
                     Ref<IAnimatorHolder> animatorHolder, game::TeleportDestinationType teleportDestinationType,
                     game::CloneSide side, game::CloneTargetType cloneTargetType, double killRewardSum,
                     int itemsPerReward, Ref<Object> followTarget, std::shared_ptr<const IPetData> petData)
    : AbilityUnitData(std::move(health), &moveAgent, animatorHolder, teleportDestinationType, side, cloneTargetType,
                      killRewardSum, itemsPerReward),
      _moveAgent(moveAgent),
      _followTarget(followTarget),
      _petData(std::move(petData)) {}

TransformRotator& PetAIData::TransformRotator() const {
    return _moveAgent->TransformRotator();
}

// The empty test comes first, so the target's position is read only when there is one.
// `PetMoveAbility` then stays unavailable, while tricks remain possible.
bool PetAIData::IsFollowTargetNear(float distance) const {
    return !_followTarget || AIUnitUtils::IsNear(PositionHolder(), _followTarget->Position(), distance);
}

}  // namespace game
