#pragma once

#include <vector>

#include "game/economy/rewards/RewardData.h"

namespace game {

/// Gives rewards. It does not ask `CanGet`: a caller that must respect it asks first.
class RewardManager {
public:
    /// An empty `reward` gives nothing.
    static void TryGiveReward(const Reward& reward, const RewardContext& context = {});
    static void TryGiveReward(const std::vector<Reward>& rewards, const RewardContext& context = {});
};

}  // namespace game
