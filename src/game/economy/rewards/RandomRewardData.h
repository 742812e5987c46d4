#pragma once

#include "game/economy/rewards/RewardData.h"

namespace game {

/// Gives another reward, by chance.
class RandomRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;
    RewardData* GetReward() override;
    bool CanGet() override;

    /// Draws anew at each call.
    bool IsCheckChance() const;

private:
    float _chance = 1;  ///< From 0 to 1.
    Reward _rewardData;
};

}  // namespace game
