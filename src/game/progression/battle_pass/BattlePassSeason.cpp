/*
 * Applies score, premium and claims to a season's saved state and works out what follows from
 * them. Each change is written to the state first, and Refresh or UpdateRewards then derives the
 * current level, the first claimable level and the status of each reward again through
 * BattleBassHelper. These derived values are never saved here, so the constructor computes them
 * too.
 */
#include "game/progression/battle_pass/BattlePassSeason.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/analytics/ProxyAnalytics.h"
#include "game/progression/battle_pass/BattleBassHelper.h"
#include "game/settings/TimeManager.h"

namespace game {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double MostSeconds = 1e18;  ///< Fits the result, whatever start a save holds.

}  // namespace

BattlePassSeason::BattlePassSeason(const BattlePassSeasonAsset& asset, BattlePassSeasonState& state)
    : _asset(asset), _state(state) {
    for (int index = 0; index < std::ssize(asset.Levels); ++index) {
        // States are looked up by index from 0, while level numbers start at 1.
        _levels.emplace_back(asset.Levels[index], state.GetOrCreateLevelState(index), *this, index + 1);
    }
    // A level reached in an earlier session is no news, so it is not reported to analytics.
    Refresh(/*withAnalytics=*/false);
}

std::int64_t BattlePassSeason::TimeLeftInSeconds() const {
    TimeManager::BoundPastTime(_state.StartTimestamp);
    const double passed = TimeManager::SecondsBetween(_state.StartTimestamp, TimeManager::Timestamp());
    const double left = std::trunc(_asset.DaysCount * SecondsPerDay) - passed;
    // A season of 30 days lasts 2592000 seconds, so after 2592060 the result is -60. The clamp
    // comes before the cast because converting a double outside the range of the integer is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(left, -MostSeconds, MostSeconds));
}

void BattlePassSeason::Start() {
    _state.StartTimestamp = TimeManager::Timestamp();
}

void BattlePassSeason::ActivatePremium() {
    if (std::exchange(_state.HasPremium, true)) return;
    OnPremiumActivated.Raise();
    Refresh(/*withAnalytics=*/true);
}

void BattlePassSeason::AddScore(float value) {
    if (value == 0) return;
    _state.Score += value;
    // Listeners see the new score but still the old CurrentLevel, which Refresh updates next.
    OnScoreChanged.Raise();
    Refresh(/*withAnalytics=*/true);
}

float BattlePassSeason::NextLevelProgressNormal() const {
    return BattleBassHelper::GetCurrentNormalProgressToNextLevel(*this);
}

bool BattlePassSeason::CanClaimReward(const BattlePassSeasonLevel& level, bool isPremium) const {
    // Rewards are claimed in level order: while level 3 is the first claimable one, level 4 is
    // refused even if it is earned.
    if (level.Number() != _firstCanClaimRewardLevelNumber) return false;
    if (isPremium && level.Data().FirstClaimFreeReward && !level.FreeRewardClaimed()) return false;
    return BattleBassHelper::IsUnlockReward(level, isPremium);
}

void BattlePassSeason::NotifyRewardClaimed(const BattlePassSeasonLevel& level, bool isPremium) {
    UpdateRewards();
    ProxyAnalytics::SendBattlePassRewardReceived(
        isPremium ? "premium" : "free", level.Data().GetReward(isPremium).Header, std::to_string(level.Number()));
}

void BattlePassSeason::Refresh(bool withAnalytics) {
    const int reached = BattleBassHelper::GetMaxLevelReached(*this);
    // The new level is stored before the event, so listeners read it. A jump from 2 to 5 raises
    // one event and reports only 5.
    if (std::exchange(_currentLevel, reached) != reached) {
        if (withAnalytics) ProxyAnalytics::SendBattlePassNewLevelReached(std::to_string(reached));
        OnCurrentLevelChanged.Raise();
    }
    UpdateRewards();
}

void BattlePassSeason::UpdateRewards() {
    const int first = BattleBassHelper::GetFirstCanClaimRewardLevelNumber(*this);
    // Stored ahead of the statuses below, so whatever reacts to a status change already finds the
    // right claimable level.
    if (std::exchange(_firstCanClaimRewardLevelNumber, first) != first) OnFirstCanClaimRewardLevelNumberChanged.Raise();

    for (BattlePassSeasonLevel& level : _levels) {
        level.SetFreeRewardStatus(BattleBassHelper::GetLevelRewardStatus(level, /*isPremium=*/false));
        level.SetPremiumRewardStatus(BattleBassHelper::GetLevelRewardStatus(level, /*isPremium=*/true));
    }
}

}  // namespace game
