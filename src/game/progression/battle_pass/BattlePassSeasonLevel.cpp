/*
 * Carries out a claim or a rewarded video for one level. The season decides whether a claim may go
 * ahead, the result is written to the saved state, and the season is then told of it. Reward
 * statuses are not worked out here but arrive through the setters.
 */
#include "game/progression/battle_pass/BattlePassSeasonLevel.h"

#include <utility>

#include "game/ads/AdsController.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/Helper.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

void BattlePassSeasonLevel::SetFreeRewardStatus(BattlePassLevelRewardStatus status) {
    // The new status is stored before the comparison, so a listener that reads it back already
    // sees it. Setting the same status again raises nothing.
    if (std::exchange(_freeRewardStatus, status) != status) OnFreeRewardStatusChanged.Raise();
}

void BattlePassSeasonLevel::SetPremiumRewardStatus(BattlePassLevelRewardStatus status) {
    if (std::exchange(_premiumRewardStatus, status) != status) OnPremiumRewardStatusChanged.Raise();
}

void BattlePassSeasonLevel::Claim(bool isPremium) {
    if (!_season.CanClaimReward(*this, isPremium)) return;

    const BattlePassReward& reward = _data.GetReward(isPremium);
    RewardManager::TryGiveReward(reward.Reward);
    (isPremium ? _state.PremiumRewardClaimed : _state.FreeRewardClaimed) = true;
    // Comes after the flag is set, so that the season already finds the reward claimed when it
    // reacts.
    _season.NotifyRewardClaimed(*this, isPremium);
}

bool BattlePassSeasonLevel::CanShowRewardVideo() const {
    return AdsRewardedLogic::IsRewardedVideoReady();
}

void BattlePassSeasonLevel::ShowRewardVideo() {
    if (!_data.IsRewardedVideo || !CanShowRewardVideo()) return;

    // The video may end after the level is gone, so the callback holds a `Ref` and tests it.
    const auto onViewed = [self = Ref<BattlePassSeasonLevel>(this)] {
        if (self) self->OnRewardVideoViewed();
    };
    AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(
        onViewed, "battlePass", "battlePass", _season.Asset().Id, _number, /*withoutConditions=*/true);
}

void BattlePassSeasonLevel::OnRewardVideoViewed() {
    Helper::Increment(_state.RewardVideoCount);
    OnRewardVideoCountChanged.Raise();
    _season.NotifyRewardVideoViewed(*this);
}

}  // namespace game
