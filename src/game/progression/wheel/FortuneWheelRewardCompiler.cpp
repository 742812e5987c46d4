/*
 * Matches each slot of SpinKit with a reward of its tier and mirrors the choice in the saved ids,
 * index for index. A draw skips the ids in that list, which is what keeps the slots different, so
 * list and slots must change together.
 */
#include "game/progression/wheel/FortuneWheelRewardCompiler.h"

#include "engine/core/Log.h"
#include "game/progression/wheel/FortuneWheelSettings.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

namespace {

const FortuneWheelSettings& Settings() {
    return *Facade::Settings().FortuneWheelSettings;
}

std::vector<std::string>& RewardIds() {
    return Facade::State().FortuneWheelState.RewardIds;
}

const FortuneWheelRewardTier* TierOfSlot(int index) {
    return Settings().RewardTiers.TryGetTierByType(Settings().SpinKit[index]);
}

}  // namespace

bool FortuneWheelRewardCompiler::TryInitRewards() {
    _rewards.clear();
    std::vector<std::string>& ids = RewardIds();
    for (int index = 0; index < std::ssize(Settings().SpinKit); ++index) {
        const FortuneWheelRewardTier* tier = TierOfSlot(index);
        if (!tier) return false;

        // An id that is absent, cleared or no longer in the tier leads to a fresh draw instead.
        const bool isSaved = index < std::ssize(ids) && !ids[index].empty();
        const FortuneWheelRewardData* data = isSaved ? tier->TryGetRewardDataById(ids[index]) : nullptr;
        // The whole list is passed, later slots included, so a new reward cannot clash with one
        // restored further on.
        if (!data) data = tier->TryGetRandomNotRepeatRewardData(ids);
        if (!data) {
            Log::Error("FortuneWheelRewardCompiler: can not found Random Not Repeat RewardData");
            return false;
        }
        // Earlier slots have their entries by now, so the index is at most one past the end.
        if (index == std::ssize(ids)) ids.emplace_back();
        ids[index] = data->Id;
        _rewards.push_back({tier, data});
    }
    return !_rewards.empty();
}

void FortuneWheelRewardCompiler::ReplaceRewardByIndex(int index) {
    // Cleared before the draw, which is what lets the reward just won be drawn again.
    RewardIds()[index].clear();
    const std::optional<FortuneWheelReward> reward = TryGetNewReward(index);
    _rewards[index] = reward.value_or(FortuneWheelReward{});
    _isRewardsReady = reward.has_value();
    if (reward) RewardIds()[index] = reward->Reward->Id;
}

std::optional<FortuneWheelReward> FortuneWheelRewardCompiler::TryGetNewReward(int index) const {
    const FortuneWheelRewardTier* tier = TierOfSlot(index);
    const FortuneWheelRewardData* data = tier ? tier->TryGetRandomNotRepeatRewardData(RewardIds()) : nullptr;
    if (!data) return std::nullopt;
    return FortuneWheelReward{tier, data};
}

}  // namespace game
