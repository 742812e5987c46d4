/*
 * Runs the reward button as a cycle of a cooldown, an offer with a limited life and the cooldown
 * again. When both clocks are idle and the condition and ads are ready, Update draws a reward by
 * weight, while entries of the forced list come in through ForceOffer. Both ways meet in
 * TryStartOffer, which fills the button and starts the offer's clock.
 */
#include "game/ads/offers/AdsRewardButtonController.h"

#include "game/ads/AdsController.h"
#include "game/ads/ProgressRVButton.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/Helper.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(AdsRewardButtonController);

void AdsRewardButtonController::Describe(Fields& fields) {
    fields.Add("_lifeTimeButton", _lifeTimeButton);
    fields.Add("_cooldown", _cooldown);
    fields.Add("_adsPlacement", _adsPlacement);
    fields.Add("_adsSource", _adsSource);
    fields.Add("_forceAdsSource", _forceAdsSource);
    fields.Add("_activeCondition", _activeCondition);
    fields.Add("_rewards", _rewards);
    fields.Add("_forceAdsRewardButtonDatas", _forceAdsRewardButtonDatas);
    fields.Add("_notFindRandomRewardCooldown", _notFindRandomRewardCooldown);
}

void AdsRewardButtonController::Init() {
    // Needs no callbacks, as CanStartOffer asks the subscriber for its state instead.
    _conditionSubscriber.Init(_activeCondition, {}, {});
    for (AdsRewardButtonData& data : _forceAdsRewardButtonDatas) {
        // An entry whose condition is already met here is never subscribed. The callback refers to
        // the element itself, so the vector must not be resized or reordered afterwards.
        if (!ConditionExtensions::IsSafeReady(data.Condition)) data.Subscribe([this, &data] { ForceOffer(data); });
    }
    for (auto& entry : _rewards) entry.Data.Subscribe({});
    _adsButton = UIFactory::Instance().CreateAdsRewardButton();
    _adsButtonLogic.Init(
        *_adsButton, {}, nullptr, [this] { return CanShowButton(); }, _adsPlacement, _adsSource, "", 0);
    _cooldownLogic.Start(_cooldown);
}

void AdsRewardButtonController::Update(float delta) {
    // An offer that runs out unwatched starts the cooldown here. A watched one does so in
    // OnAdsView, which clears this clock.
    _activeTimeLogic.TryUpdateWait(delta, [this] { _cooldownLogic.Start(_cooldown); });
    if (_activeTimeLogic.IsWait()) _adsButton->SetProgress(_activeTimeLogic.CurrentWaitTime(), _lifeTimeButton);
    _adsButtonLogic.DoUpdate(delta);
    _cooldownLogic.TryUpdateWait(delta);
    if (CanStartOffer()) OfferRandomReward();
}

bool AdsRewardButtonController::CanShowButton() const {
    return _currentReward && !_cooldownLogic.IsWait() && _activeTimeLogic.IsWait();
}

bool AdsRewardButtonController::CanStartOffer() const {
    return !_activeTimeLogic.IsWait() && !_cooldownLogic.IsWait() && _conditionSubscriber.IsReady() &&
           AdsController::Instance().AdsRewardedLogic().IsConditionReady();
}

void AdsRewardButtonController::OfferRandomReward() {
    std::vector<const WeightData<AdsRewardButtonData>*> ready;
    for (const auto& entry : _rewards) {
        if (entry.Data.IsReady()) ready.push_back(&entry);
    }
    const auto* drawn = Helper::GetRandomByWeight(ready);
    // Having no ready entry and drawing one that gives nothing both end in this wait. Without it
    // the draw would run again on the next frame.
    if (!drawn || !TryStartOffer((*drawn)->Data, _adsSource)) _cooldownLogic.Start(_notFindRandomRewardCooldown);
}

void AdsRewardButtonController::ForceOffer(const AdsRewardButtonData& data) {
    // Cleared first, because CanStartOffer refuses while a cooldown runs, and a forced offer does
    // not wait for it.
    _cooldownLogic.Clear();
    if (!CanStartOffer() || !TryStartOffer(data, _forceAdsSource)) _cooldownLogic.Start(_cooldown);
}

bool AdsRewardButtonController::TryStartOffer(const AdsRewardButtonData& data, const std::string& source) {
    // An entry that resolves to nothing also empties _currentReward, which keeps CanShowButton
    // false.
    _currentReward = data.ResolveReward();
    if (!_currentReward) return false;

    const auto [itemId, value] = RewardExtensions::TryGetAdsAnalytics(_currentReward);
    // The callback keeps the reward of this offer, as _currentReward may belong to another by the
    // time the video ends.
    _adsButtonLogic.SetOnAdsView([controller = Ref(this), reward = _currentReward] { OnAdsView(controller, reward); });
    _adsButtonLogic.SetSource(source);
    _adsButtonLogic.SetItemId(itemId);
    _adsButtonLogic.SetValue(value);
    _adsButtonLogic.SetAdditionalText(RewardExtensions::GetText(_currentReward, "<br>"));
    _adsButtonLogic.SetIcon(data.Icon);
    ProxyAnalytics::RewardedVideoShown(_adsPlacement, _adsSource, itemId, value);
    _activeTimeLogic.Start(_lifeTimeButton);
    return true;
}

void AdsRewardButtonController::OnAdsView(Ref<AdsRewardButtonController> controller, const Reward& reward) {
    // Only the clocks need the controller, so the reward is given outside this check.
    if (controller) {
        controller->_activeTimeLogic.Clear();
        controller->_cooldownLogic.Start(controller->_cooldown);
    }
    RewardManager::TryGiveReward(reward);
}

}  // namespace game
