#pragma once

#include <optional>
#include <vector>

namespace game {

struct FortuneWheelRewardData;
struct FortuneWheelRewardTier;

/// What one slot holds. Both are null in an empty slot, which a wheel that is ready never has.
struct FortuneWheelReward {
    const FortuneWheelRewardTier* Tier = nullptr;
    const FortuneWheelRewardData* Reward = nullptr;
};

/// Fills the wheel's slots, no two alike, and keeps each reward in the save until it is won.
class FortuneWheelRewardCompiler {
public:
    const std::vector<FortuneWheelReward>& Rewards() const { return _rewards; }
    bool IsRewardsReady() const { return _isRewardsReady; }

    void Init() { _isRewardsReady = TryInitRewards(); }
    bool TryInitRewards();

    /// The reward that was there may come back. With nothing to put there, the wheel is no longer ready.
    void ReplaceRewardByIndex(int index);

    /// A reward of the slot's tier that is not on the wheel.
    std::optional<FortuneWheelReward> TryGetNewReward(int index) const;

private:
    std::vector<FortuneWheelReward> _rewards;
    bool _isRewardsReady = false;
};

}  // namespace game
