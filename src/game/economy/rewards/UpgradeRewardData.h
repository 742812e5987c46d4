#pragma once

#include "game/conditions/UnlockLogic.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

/// A reward that is replaced by the next of a list as each one's condition is met.
class UpgradeRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;
    RewardData* GetReward() override;
    bool CanGet() override;

private:
    GeneralUnlockData<Reward> _rewardData;
    UnlockLogic<Reward> _unlockLogic;
};

}  // namespace game
