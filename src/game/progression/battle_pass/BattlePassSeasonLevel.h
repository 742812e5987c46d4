/*
 * Joins the fixed data of a level to its saved progress and to its season. Claims and viewed
 * videos change the saved state, while the two statuses are kept apart in memory and set from
 * outside.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/battle_pass/BattlePassSeasonAsset.h"
#include "game/progression/battle_pass/BattlePassState.h"

namespace game {

class BattlePassSeason;

// A reward has one status at a time, compared as a whole, although the values are separate bits.
enum class BattlePassLevelRewardStatus {
    None = 0,
    Lock = 2,
    Unlock = 4,  ///< Earned, but another reward must be claimed first.
    CanClaim = 8,
    Claimed = 16,
};

/// One level of a season, which owns it.
class BattlePassSeasonLevel : public Tracked {
public:
    BattlePassSeasonLevel(const BattlePassSeasonLevelData& data, BattlePassSeasonLevelState& state,
                          BattlePassSeason& season, int number)
        : _data(data), _state(state), _season(season), _number(number) {}

    const BattlePassSeasonLevelData& Data() const { return _data; }
    // Read-only for callers. The state is written by `Claim` and `OnRewardVideoViewed`.
    const BattlePassSeasonLevelState& State() const { return _state; }
    const BattlePassSeason& Season() const { return _season; }
    /// From 1.
    int Number() const { return _number; }

    bool FreeRewardClaimed() const { return _state.FreeRewardClaimed; }
    bool PremiumRewardClaimed() const { return _state.PremiumRewardClaimed; }
    // Held separately from the claimed flags: `Claim` sets the flag itself, but the status moves
    // only when a setter is called.
    BattlePassLevelRewardStatus FreeRewardStatus() const { return _freeRewardStatus; }
    BattlePassLevelRewardStatus PremiumRewardStatus() const { return _premiumRewardStatus; }
    void SetFreeRewardStatus(BattlePassLevelRewardStatus status);
    void SetPremiumRewardStatus(BattlePassLevelRewardStatus status);

    /// These do nothing unless it is that reward's turn.
    void ClaimFreeReward() { Claim(/*isPremium=*/false); }
    void ClaimPremiumReward() { Claim(/*isPremium=*/true); }

    bool CanShowRewardVideo() const;
    void ShowRewardVideo();

    // The events carry no value, so a listener reads the new one from the level.
    Event<> OnRewardVideoCountChanged;
    Event<> OnFreeRewardStatusChanged;
    Event<> OnPremiumRewardStatusChanged;

private:
    void Claim(bool isPremium);
    void OnRewardVideoViewed();

    // Data, state and season are held by reference, so they must outlive the level and stay at the
    // same address.
    const BattlePassSeasonLevelData& _data;
    BattlePassSeasonLevelState& _state;
    BattlePassSeason& _season;
    int _number;
    // Both start at `None`, so the first setter call with another status raises its event.
    BattlePassLevelRewardStatus _freeRewardStatus = BattlePassLevelRewardStatus::None;
    BattlePassLevelRewardStatus _premiumRewardStatus = BattlePassLevelRewardStatus::None;
};

}  // namespace game
