/*
 * Shows the ways to get the selected item and passes clicks on to the two actions given to Init.
 * SetContent decides which buttons appear by asking the item. A buy click checks the price first:
 * with enough in the inventory it runs the buy action, otherwise it opens the ads panel.
 */
#include "game/progression/wardrobe/BuyWardrobeItemView.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/wardrobe/BuyWardrobeItemAdsPanel.h"
#include "game/progression/wardrobe/IWardrobeItem.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(BuyWardrobeItemView);

void BuyWardrobeItemView::Describe(Fields& fields) {
    fields.Require("_costText", _costText);
    fields.Require("_buyButton", _buyButton);
    fields.Add("_getForAdsTextFormat", _getForAdsTextFormat);
    fields.Require("_getForAdsText", _getForAdsText);
    fields.Require("_getForAdsButton", _getForAdsButton);
    fields.Require("_adsPanel", _adsPanel);
    fields.Add("_adsNotReadyPoint", _adsNotReadyPoint);
}

// Both actions are called without a test, so neither may be empty.
void BuyWardrobeItemView::Init(Action onBuy, Action onGetForAds) {
    _onBuyButtonClicked = std::move(onBuy);
    _onGetForAdsButtonClicked = std::move(onGetForAds);
    Listen(_buyButton->Clicked, [this] { OnBuyButtonClicked(); });
    Listen(_getForAdsButton->Clicked, [this] {
        // Asked again at the click, since the item may have changed since the button was shown.
        if (CanGetForRV()) _onGetForAdsButtonClicked();
    });
    _adsPanel->Init();
}

void BuyWardrobeItemView::SetContent(const IWardrobeItem* item) {
    _item = item;
    _adsPanel->SetContent(item);
    // The panel may still be open for the item selected before.
    _adsPanel->Hide();
    if (CanBuy()) _costText->SetText(item->Cost().ToStringWithIcon());
    if (CanGetForRV()) {
        const int needed = item->NeedRVCount();
        // The count is capped at what is needed: 5 watched of 3 reads "3/3" in the default format.
        // The format is a scene field, so a malformed one fails only when it is used.
        _getForAdsText->SetText(
            fmt::format(fmt::runtime(_getForAdsTextFormat), std::min(item->CurrentRVCount(), needed), needed));
    }
    _buyButton->Owner().SetActive(CanBuy());
    _getForAdsButton->Owner().SetActive(CanGetForRV());
}

void BuyWardrobeItemView::ShowAdsNotReadyTooltip() const {
    // Without a point of its own, the tooltip appears at the ads button.
    ToolTipController::Instance().ShowNoAdsToolTip(_adsNotReadyPoint ? _adsNotReadyPoint->Position()
                                                                     : _getForAdsButton->Position());
}

bool BuyWardrobeItemView::CanBuy() const {
    return _item && _item->CanBuy();
}

bool BuyWardrobeItemView::CanGetForRV() const {
    return _item && _item->CanGetForRV();
}

void BuyWardrobeItemView::OnBuyButtonClicked() {
    if (!CanBuy()) return;
    if (InventoryManager::HasEnough(_item->Cost())) {
        _onBuyButtonClicked();
    } else {
        _adsPanel->Show();
    }
}

}  // namespace game
