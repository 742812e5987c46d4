#pragma once

#include <vector>

#include "game/conditions/ConditionData.h"
#include "game/economy/rewards/SpawnRewardData.h"

namespace game {

class SpawnRewardPoints;

/// What a quest leaves lying on its arena. Times are scaled seconds.
struct SpawnRewardsData {
    void Describe(Fields& fields);

    int MaxCountSpawnRewards = 2;
    int CountSpawnRewardsAtTime = 1;  ///< Tries in each round.
    float DelayTrySpawnReward = 10;   ///< Between rounds.
    float LifeTimeReward = 60;
    Condition ActivateCondition;
    Template<SpawnRewardPoints> SpawnRewardPointsPrefab;  ///< Without it nothing appears.
    std::vector<SpawnRewardData> RewardDatas;
};

}  // namespace game
