/*
 * Declares the season object that the controller, the windows and the level cells share. It owns
 * its levels but only refers to the asset and the saved state, and its events tell the views when
 * to read it again.
 */
#pragma once

#include <cstdint>
#include <deque>

#include "game/progression/battle_pass/BattlePassSeasonLevel.h"

namespace game {

/// A season's rules over its saved state. It lasts for one map scene.
class BattlePassSeason : public Tracked {
public:
    static constexpr int NoLevel = -1;

    // Both arguments are kept by reference and must outlive the season.
    BattlePassSeason(const BattlePassSeasonAsset& asset, BattlePassSeasonState& state);

    const BattlePassSeasonAsset& Asset() const { return _asset; }
    // Gives write access even through a const season, since the state belongs to the save.
    BattlePassSeasonState& State() const { return _state; }
    std::deque<BattlePassSeasonLevel>& Levels() { return _levels; }
    const std::deque<BattlePassSeasonLevel>& Levels() const { return _levels; }

    /// Below 0 once it is overdue.
    std::int64_t TimeLeftInSeconds() const;
    // Exactly 0 seconds left still counts as running.
    bool IsContinue() const { return TimeLeftInSeconds() >= 0; }
    // Looks at the end mark alone, so the controller's search takes the first season in catalogue
    // order that has not ended.
    bool CanStart() const { return !_state.IsEnd; }
    void Start();
    void End() { _state.IsEnd = true; }

    bool HasPremium() const { return _state.HasPremium; }
    void ActivatePremium();

    float Score() const { return _state.Score; }
    float RawScore() const { return _state.Score; }
    float ScoreMultiplier() const { return 1; }
    void AddScore(float value);

    /// How many levels have been reached.
    int CurrentLevel() const { return _currentLevel; }
    int MaxLevel() const { return static_cast<int>(_levels.size()); }
    float NextLevelProgressNormal() const;

    /// The only level whose rewards can be claimed now, or `NoLevel`.
    int FirstCanClaimRewardLevelNumber() const { return _firstCanClaimRewardLevelNumber; }
    bool CanClaimReward(const BattlePassSeasonLevel& level, bool isPremium) const;
    // The level is not needed, because UpdateRewards goes through all of them.
    void NotifyRewardVideoViewed(const BattlePassSeasonLevel& /*level*/) { UpdateRewards(); }
    void NotifyRewardClaimed(const BattlePassSeasonLevel& level, bool isPremium);

    Event<> OnPremiumActivated;
    Event<> OnScoreChanged;
    Event<> OnCurrentLevelChanged;
    Event<> OnFirstCanClaimRewardLevelNumberChanged;

private:
    void Refresh(bool withAnalytics);
    void UpdateRewards();

    const BattlePassSeasonAsset& _asset;
    BattlePassSeasonState& _state;
    // Levels hold on to the season and are referred to by the cells, so neither may move; a deque
    // keeps its elements in place as it grows.
    std::deque<BattlePassSeasonLevel> _levels;
    int _currentLevel = 0;
    // 0 is neither a level number nor NoLevel; the constructor's Refresh replaces it.
    int _firstCanClaimRewardLevelNumber = 0;
};

}  // namespace game
