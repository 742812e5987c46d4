#include "game/economy/rewards/UpgradeRewardData.h"

namespace game {

REGISTER_KIND(UpgradeRewardData);

void UpgradeRewardData::Describe(Fields& fields) {
    fields.Add("_rewardData", _rewardData);
}

void UpgradeRewardData::GiveReward() {
    if (RewardData* reward = _unlockLogic.CurrentData().get()) reward->GiveReward();
}

RewardData* UpgradeRewardData::GetReward() {
    _unlockLogic.Init(_rewardData, {});
    // The track hears of conditions only until its first scene ends, and a reward in an asset lives on.
    _unlockLogic.TryUnlockData();
    return _unlockLogic.CurrentData().get();
}

bool UpgradeRewardData::CanGet() {
    RewardData* reward = GetReward();
    return reward && reward->CanGet();
}

}  // namespace game
