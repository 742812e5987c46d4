/*
 * Passes the giving on to a wrapped reward when a random draw allows it.
 */
#include "game/economy/rewards/RandomRewardData.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace game {

REGISTER_KIND(RandomRewardData);

void RandomRewardData::Describe(Fields& fields) {
    fields.Add("_chance", _chance);
    fields.Add("_rewardData", _rewardData);
}

void RandomRewardData::GiveReward() {
    if (!IsCheckChance()) return;
    if (RewardData* reward = GetReward()) reward->GiveReward();
}

RewardData* RandomRewardData::GetReward() {
    return _rewardData ? _rewardData->GetReward() : nullptr;
}

// The chance plays no part here, so a true answer still leaves the draw in `GiveReward` to decide.
bool RandomRewardData::CanGet() {
    RewardData* reward = GetReward();
    return reward && reward->CanGet();
}

bool RandomRewardData::IsCheckChance() const {
    // With a chance of 0.25, a draw of 0.2 gives the reward and 0.6 gives nothing.
    return Random().Value() <= _chance;
}

}  // namespace game
