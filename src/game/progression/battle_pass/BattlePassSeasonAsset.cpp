/*
 * Names the fields of the season content, from the list of seasons down to the two rewards of a
 * level, and states the limits their values must meet. Code that works with the span between two
 * levels leans on the rising order checked here.
 */
#include "game/progression/battle_pass/BattlePassSeasonAsset.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/progression/battle_pass/BattlePassWindow.h"

namespace game {

REGISTER_KIND(BattlePassSeasonAsset);
REGISTER_KIND(BattlePassSeasonAssetDB);

void BattlePassReward::Describe(Fields& fields) {
    fields.Add("Header", Header);
    fields.Add("Description", Description);
    fields.Add("AdditionalText", AdditionalText);
    fields.Add("Icon", Icon);
    fields.Add("Reward", Reward);
}

void BattlePassSeasonLevelData::Describe(Fields& fields) {
    fields.Require("GetLevelPointsCount", GetLevelPointsCount);
    // Zero is allowed, so a first level can be reached with no score. The rising order of `Levels`
    // then leaves no later level at 0.
    fields.Check("GetLevelPointsCount", GetLevelPointsCount >= 0, "must not be negative");
    fields.Add("IsRewardedVideo", IsRewardedVideo);
    fields.Add("RewardedVideoCount", RewardedVideoCount);
    fields.Add("FreeReward", FreeReward);
    fields.Add("FirstClaimFreeReward", FirstClaimFreeReward);
    fields.Add("PremiumReward", PremiumReward);
}

void BattlePassSeasonAsset::Describe(Fields& fields) {
    fields.Require("Id", Id);
    fields.Require("DaysCount", DaysCount);
    fields.Add("CanEndIfAllRewardsCollected", CanEndIfAllRewardsCollected);
    fields.Add("CanEndEarlierWithoutPremium", CanEndEarlierWithoutPremium);
    fields.Add("WindowPrefab", WindowPrefab);
    fields.Add("Levels", Levels);
    // Finds the first pair whose left level needs at least as many points as the right one, so
    // equal values fail too: 0, 100, 100 stalls at the second level, while 0, 100, 250 gives
    // `end()`. An empty list also gives `end()`, hence the separate test for it.
    const auto stall =
        std::ranges::adjacent_find(Levels, std::greater_equal(), &BattlePassSeasonLevelData::GetLevelPointsCount);
    fields.Check("Levels", !Levels.empty() && stall == Levels.end(),
                 "needs at least one, each with more points than the one before");
}

void BattlePassSeasonAssetDB::Describe(Fields& fields) {
    fields.Add("ActivateCondition", ActivateCondition);
    fields.Add("Seasons", Seasons);
}

}  // namespace game
