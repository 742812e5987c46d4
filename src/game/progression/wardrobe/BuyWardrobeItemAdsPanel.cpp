/*
 * Lets the player watch a rewarded video for a fixed reward, or go to the shop instead. Init wires
 * the buttons, and the item from SetContent supplies the id passed along with the video request.
 * The item itself is not granted here: the reward goes to the inventory and the panel hides.
 */
#include "game/progression/wardrobe/BuyWardrobeItemAdsPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/wardrobe/IWardrobeItem.h"
#include "game/ui/widgets/ToolTipController.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(BuyWardrobeItemAdsPanel);

void BuyWardrobeItemAdsPanel::Describe(Fields& fields) {
    fields.Require("_adsReward", _adsReward);
    fields.Require("_adsButton", _adsButton);
    fields.Require("_openShopButton", _openShopButton);
    fields.Require("_closeButton", _closeButton);
    fields.Add("_adsNotReadyPoint", _adsNotReadyPoint);
}

void BuyWardrobeItemAdsPanel::Init() {
    Listen(_adsButton->Clicked, [this] { OnAdsButtonClicked(); });
    Listen(_openShopButton->Clicked, [] { UIFactory::Instance().TryCreateShopWindow(); });
    Listen(_closeButton->Clicked, [this] { Hide(); });
}

void BuyWardrobeItemAdsPanel::OnAdsButtonClicked() {
    // ShowVideo reads the item's id, so without an item the click is ignored.
    if (!_item) return;
    if (AdsRewardedLogic::IsRewardedVideoReady()) {
        ShowVideo();
    } else if (_adsNotReadyPoint) {
        ToolTipController::Instance().ShowNoAdsToolTip(_adsNotReadyPoint->Position());
    } else {
        Log::Error("_adsNotReadyPoint is null. Path = {}", Owner().Path());
    }
}

void BuyWardrobeItemAdsPanel::ShowVideo() {
    // The reward is copied and the panel held by Ref, because the video may finish after the panel
    // is gone. The player is paid even then; only the hiding is skipped.
    const auto pay = [self = Ref(this), reward = _adsReward] {
        InventoryManager::AddToItem(reward);
        if (self) self->Hide();
    };
    AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(
        pay, _adsPlacement, _adsSource, _item->Id(), _adsReward.Count, /*withoutConditions=*/true);
}

}  // namespace game
