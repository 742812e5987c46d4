#pragma once

#include "game/economy/rewards/RewardData.h"

namespace game {

/// Ends the banner and interstitials for good. Rewarded videos go on.
class RemoveAdsRewardData : public RewardData {
public:
    void GiveReward() override;
};

}  // namespace game
