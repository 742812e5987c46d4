#pragma once

#include <vector>

#include "game/progression/battle_pass/BattlePassSeasonLevel.h"

namespace game {

/// What a season's score and claims amount to.
class BattleBassHelper {
public:
    /// Whether it is earned and not yet claimed, whoever's turn it is.
    static bool IsUnlockReward(const BattlePassSeasonLevel& level, bool isPremium);
    static BattlePassLevelRewardStatus GetLevelRewardStatus(const BattlePassSeasonLevel& level, bool isPremium);
    static int GetFirstCanClaimRewardLevelNumber(const BattlePassSeason& season);

    static int GetMaxLevelReached(const BattlePassSeason& season);
    static int GetMaxLevelReachedByScore(const BattlePassSeason& season, float score);
    /// The score at which the level of that number is reached; 0 for level 0.
    static float GetLevelPoints(const BattlePassSeason& season, int number);
    /// 1 at the last level.
    static float GetCurrentNormalProgressToNextLevel(const BattlePassSeason& season);

    /// In level order, each premium reward before the free one.
    static std::vector<const BattlePassReward*> GetUnclaimedRewards(const BattlePassSeason& season);
    static bool HasUnclaimedRewards(const BattlePassSeason& season) { return !GetUnclaimedRewards(season).empty(); }
};

}  // namespace game
