#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "game/conditions/ConditionData.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

class BattlePassWindow;

/// A prize of the battle pass, and how it is presented.
struct BattlePassReward {
    void Describe(Fields& fields);

    std::string Header;
    std::string Description;
    std::string AdditionalText;  ///< Short enough for a cell, such as an amount.
    const Sprite* Icon = nullptr;
    game::Reward Reward;
};

struct BattlePassSeasonLevelData {
    void Describe(Fields& fields);

    bool HasFreeReward() const { return !IsRewardedVideo; }
    const BattlePassReward& GetReward(bool isPremium) const { return isPremium ? PremiumReward : FreeReward; }

    int GetLevelPointsCount = 0;  ///< The season's total score at which it is reached.
    bool IsRewardedVideo = false;
    int RewardedVideoCount = 1;  ///< The videos that open a video level's premium reward without premium.
    /// A video level never gives it, but the score animation shows its icon and texts.
    BattlePassReward FreeReward;
    bool FirstClaimFreeReward = false;  ///< Whether the premium reward waits for the free one to be claimed.
    BattlePassReward PremiumReward;
};

struct BattlePassSeasonAsset : Asset {
    void Describe(Fields& fields) override;

    std::string Id;
    float DaysCount = 0;
    bool CanEndIfAllRewardsCollected = false;
    bool CanEndEarlierWithoutPremium = false;
    Template<BattlePassWindow> WindowPrefab;
    std::vector<BattlePassSeasonLevelData> Levels;
};

/// The seasons in the order in which they run, and what the first one waits for.
struct BattlePassSeasonAssetDB : Asset {
    void Describe(Fields& fields) override;

    Condition ActivateCondition;
    std::vector<const BattlePassSeasonAsset*> Seasons;
};

}  // namespace game
