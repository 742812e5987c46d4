#include "game/economy/rewards/RewardManager.h"

namespace game {

void RewardManager::TryGiveReward(const Reward& reward, const RewardContext& context) {
    // A listener to what it gives may make its holder let go of it: the copy keeps it alive.
    const Reward held = reward;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!held) return;
    held->InitContext(context);
    held->GiveReward();
    held->ClearContext();
}

void RewardManager::TryGiveReward(const std::vector<Reward>& rewards, const RewardContext& context) {
    for (const Reward& reward : rewards) TryGiveReward(reward, context);
}

}  // namespace game
