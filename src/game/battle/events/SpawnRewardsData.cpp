/*
 * Binds the settings for a quest's arena rewards to their field names.
 */
#include "game/battle/events/SpawnRewardsData.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/events/SpawnRewardPoints.h"

namespace game {

void SpawnRewardsData::Describe(Fields& fields) {
    fields.Add("MaxCountSpawnRewards", MaxCountSpawnRewards);
    fields.Add("CountSpawnRewardsAtTime", CountSpawnRewardsAtTime);
    fields.Add("DelayTrySpawnReward", DelayTrySpawnReward);
    fields.Add("LifeTimeReward", LifeTimeReward);
    fields.Add("ActivateCondition", ActivateCondition);
    // Added, not required, so a quest may go without points and thus without rewards.
    fields.Add("SpawnRewardPointsPrefab", SpawnRewardPointsPrefab);
    fields.Add("RewardDatas", RewardDatas);
}

}  // namespace game
