/*
 * Shows the shop's chest as ready or cooling down, and opens it free or for a rewarded video.
 * `Setup` starts a check once a second, which feeds the time left to `UpdateProgress`; that turns
 * it into the ready state, the event and the timer text. Both ways of opening end in `OpenChest`,
 * where `ShopChestManager` gives the reward and changes the saved state before the view is
 * refreshed.
 */
#include "game/progression/shop/ShopChest.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/TimeFormatUtils.h"
#include "game/progression/shop/ShopChestManager.h"
#include "game/progression/shop/ShopRewardItemsUI.h"
#include "game/settings/Facade.h"
#include "game/ui/widgets/ToolTip.h"

namespace game {

REGISTER_KIND(ShopChest);

void ShopChest::Describe(Fields& fields) {
    fields.Require("_panelReady", _panelReady);
    fields.Require("_panelNotReady", _panelNotReady);
    fields.Add("_hiddenObjectsAfterViewingAds", _hiddenObjectsAfterViewingAds);
    fields.Require("_openBtn", _openBtn);
    fields.Require("_timer", _timer);
    fields.Add("_shopRewardItemsUI", _shopRewardItemsUI);
    fields.Require("_toolTipAdsNotReady", _toolTipAdsNotReady);
    fields.Add("_adsNotReadyText", _adsNotReadyText);
    fields.Require("_startAdsNotReadyPoint", _startAdsNotReadyPoint);
}

void ShopChest::Setup(std::string source) {
    _source = std::move(source);
    Listen(_openBtn->Clicked, [this] { TryOpenChest(); });
    _data = &Facade::AdsSettings().ShopChestData;
    Listen(StatisticController::Instance().EveryOneSecond,
           [this] { UpdateProgress(ShopChestManager::GetTimeLeftCooldownChest()); });
    // The first reading does not wait for the tick. A chest that is already ready raises
    // `OnChestReady` from within this call, so a listener that needs it must subscribe before
    // `Setup`.
    UpdateProgress(ShopChestManager::GetTimeLeftCooldownChest());
}

void ShopChest::UpdateView() {
    if (_shopRewardItemsUI) {
        const auto* items = RewardExtensions::TryGetRewardData<GiveItemsRewardData>(_data->RewardData);
        if (!items) {
            Log::Error("Reward Shop Chest is not InventoryItemRewardAsset");
            return;
        }
        _shopRewardItemsUI->UpdateCells(*items);
        _shopRewardItemsUI->ForceRebuildRewardCells();
    }
    UpdateProgress(ShopChestManager::GetTimeLeftCooldownChest());
    // Needed even after `UpdateProgress`, which redraws only when readiness changes. Opening for a
    // video leaves `_isReady` false, yet it uses up the offer, and the objects tied to it must now
    // be hidden.
    UpdateVisuals();
}

void ShopChest::TryOpenChest() {
    if (_isReady) {
        OpenChest(/*isFree=*/true);
    } else if (ShopChestManager::CanOpenShopChestForAds()) {
        OfferVideo();
    }
}

void ShopChest::OpenChest(bool isFree) {
    if (isFree) {
        // Cleared before the reward and `OnOpenChest`, so that a listener asking `IsReady` already
        // gets false.
        _isReady = false;
        const auto [itemId, value] = RewardExtensions::TryGetAdsAnalytics(_data->RewardData);
        ProxyAnalytics::RewardedVideoShown(_data->PlacementName, _source, itemId, value);
    }
    ShopChestManager::IssueRewardForOpeningChest(isFree);
    OnOpenChest.Raise();
    UpdateView();
}

// With no video loaded, the player gets a tooltip and the offer stays, since it is spent only in
// `OpenChest`.
void ShopChest::OfferVideo() {
    if (!AdsRewardedLogic::IsRewardedVideoReady()) {
        _toolTipAdsNotReady->Show(_adsNotReadyText, _startAdsNotReadyPoint->Position());
        ProxyAnalytics::RewardedAdsNotLoaded();
        return;
    }
    const auto [itemId, value] = RewardExtensions::TryGetAdsAnalytics(_data->RewardData);
    AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(
        [self = Ref(this)] {
            // The video can outlast this component, so the callback holds a `Ref` and tests it
            // before use.
            if (self) self->OpenChestByAds();
        },
        _data->PlacementName, _source, itemId, value, /*withoutConditions=*/false);
}

void ShopChest::UpdateProgress(int timeLeft) {
    // Acts on the change alone: while the time left falls from 2 to 1 nothing happens here, at 0
    // the event is raised once, and at -1 it is quiet again.
    if (const bool isReady = timeLeft <= 0; isReady != _isReady) {
        _isReady = isReady;
        if (isReady) OnChestReady.Raise();
        UpdateVisuals();
    }
    if (!_isReady && _isVisible) _timer->SetText(TimeFormatUtils::GetStringFromSeconds(timeLeft));
}

void ShopChest::UpdateVisuals() const {
    _panelReady->SetActive(_isReady);
    _panelNotReady->SetActive(!_isReady);
    // True while the chest is ready and, after a free opening, until the video offer is used; then
    // false until the cooldown ends.
    const bool canOpen = _isReady || ShopChestManager::CanOpenShopChestForAds();
    for (const Ref<Object>& object : _hiddenObjectsAfterViewingAds) object->SetActive(canOpen);
}

}  // namespace game
