#pragma once

#include "game/battle/ai/UnitAIData.h"

namespace game {

/// The record of a boss, which is given its path instead of taking one of its side's.
class BossAIData : public UnitAIData {
public:
    BossAIData(std::shared_ptr<game::Health> health, game::MoveAgent& moveAgent, Ref<IAnimatorHolder> animatorHolder,
               std::shared_ptr<PatrolPathData> patrolPathData, game::TeleportDestinationType teleportDestinationType,
               game::CloneSide side, game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward);

    /// Wherever it stands.
    bool IsNearEnemy() override { return IsEnemyInReach(); }

    /// Null when it was given none.
    PatrolPath* Path() override { return _givenPath ? &*_givenPath : nullptr; }

private:
    std::optional<PatrolPath> _givenPath;
};

}  // namespace game
