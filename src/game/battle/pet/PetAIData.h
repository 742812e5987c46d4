/*
 * Extends the ability unit's record with the agent, the follow point and the collection entry. The
 * constructor sets them, and the pet's abilities read them through the getters.
 */
#pragma once

#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/pet/IPetData.h"

namespace game {

/// The record of a pet.
class PetAIData : public AbilityUnitData {
public:
    PetAIData(std::shared_ptr<game::Health> health, game::MoveAgent& moveAgent, Ref<IAnimatorHolder> animatorHolder,
              game::TeleportDestinationType teleportDestinationType, game::CloneSide side,
              game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward, Ref<Object> followTarget,
              std::shared_ptr<const IPetData> petData);

    // The `game::` prefix is needed because inside the class the plain name means this getter, not
    // the type.
    game::MoveAgent& MoveAgent() const { return *_moveAgent; }
    const Ref<Object>& FollowTarget() const { return _followTarget; }
    const IPetData& PetData() const { return *_petData; }

    game::TransformRotator& TransformRotator() const override;
    bool CanBeDamagedByTrap() const override { return false; }
    bool IsNearEnemy() override { return IsEnemyInReach(); }

    /// A pet with nothing to follow is always near.
    bool IsFollowTargetNear() const { return IsFollowTargetNear(_petData->CheckFollowTargetDistance()); }
    bool IsFollowTargetNear(float distance) const;

private:
    Ref<game::MoveAgent> _moveAgent;
    Ref<Object> _followTarget;
    // Must not be null: the distance check without an argument reads it even when there is nothing
    // to follow.
    std::shared_ptr<const IPetData> _petData;
};

}  // namespace game
