/*
 * Works out from a season's score and claims which rewards are open, which level has been reached
 * and how near the next one is. IsReached is the basic test; IsUnlockReward adds the claim and
 * premium rules, and the status, the first open level and the list of unclaimed rewards build on
 * that. Levels are numbered from 1 and stored from 0, with 0 as the number before the first level.
 */
#include "game/progression/battle_pass/BattleBassHelper.h"

#include "game/framework/Helper.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

namespace {

bool IsReached(const BattlePassSeasonLevel& level, float score) {
    // The points are a total from the start of the season, not the cost of one level. With levels
    // at 100 and 250, a score of 200 reaches only the first.
    return score >= static_cast<float>(level.Data().GetLevelPointsCount);
}

}  // namespace

bool BattleBassHelper::IsUnlockReward(const BattlePassSeasonLevel& level, bool isPremium) {
    if (!IsReached(level, level.Season().Score())) return false;

    const BattlePassSeasonLevelData& data = level.Data();
    if (!isPremium) return data.HasFreeReward() && !level.FreeRewardClaimed();
    if (level.PremiumRewardClaimed()) return false;
    // Without premium, watched videos can open this one level's premium reward: if three are asked
    // for, the third opens it.
    return level.Season().HasPremium() ||
           (data.IsRewardedVideo && level.State().RewardVideoCount >= data.RewardedVideoCount);
}

BattlePassLevelRewardStatus BattleBassHelper::GetLevelRewardStatus(const BattlePassSeasonLevel& level, bool isPremium) {
    using enum BattlePassLevelRewardStatus;
    if (isPremium ? level.PremiumRewardClaimed() : level.FreeRewardClaimed()) return Claimed;
    // Asked before IsUnlockReward, so Unlock is left for a reward that is open but cannot be
    // claimed at present.
    if (level.Season().CanClaimReward(level, isPremium)) return CanClaim;
    return IsUnlockReward(level, isPremium) ? Unlock : Lock;
}

int BattleBassHelper::GetFirstCanClaimRewardLevelNumber(const BattlePassSeason& season) {
    for (const BattlePassSeasonLevel& level : season.Levels()) {
        if (IsUnlockReward(level, /*isPremium=*/true) || IsUnlockReward(level, /*isPremium=*/false))
            return level.Number();
    }
    return BattlePassSeason::NoLevel;
}

int BattleBassHelper::GetMaxLevelReached(const BattlePassSeason& season) {
    return GetMaxLevelReachedByScore(season, season.Score());
}

int BattleBassHelper::GetMaxLevelReachedByScore(const BattlePassSeason& season, float score) {
    // Stops at the first level out of reach, so levels must be in rising order of points. At 100,
    // 250 and 400, a score of 300 gives 2 and a score of 50 gives 0.
    int reached = 0;
    while (reached < season.MaxLevel() && IsReached(season.Levels()[reached], score)) ++reached;
    return reached;
}

float BattleBassHelper::GetLevelPoints(const BattlePassSeason& season, int number) {
    return number > 0 ? static_cast<float>(season.Levels().at(number - 1).Data().GetLevelPointsCount) : 0;
}

float BattleBassHelper::GetCurrentNormalProgressToNextLevel(const BattlePassSeason& season) {
    const int level = season.CurrentLevel();
    // The last level has no successor, so progress counts as full. Returning here also keeps level
    // + 1 within the list.
    if (level >= season.MaxLevel()) return 1;
    // At level 1, a score of 175 between 100 and 250 is halfway.
    return Helper::GetLerpDelta(season.Score(), GetLevelPoints(season, level), GetLevelPoints(season, level + 1));
}

std::vector<const BattlePassReward*> BattleBassHelper::GetUnclaimedRewards(const BattlePassSeason& season) {
    std::vector<const BattlePassReward*> rewards;
    for (const BattlePassSeasonLevel& level : season.Levels()) {
        for (const bool isPremium : {true, false}) {
            // These point at the season's own rewards, so the list must not outlive them. Within a
            // level the premium reward comes first.
            if (IsUnlockReward(level, isPremium)) rewards.push_back(&level.Data().GetReward(isPremium));
        }
    }
    return rewards;
}

}  // namespace game
