/*
 * Draws one buff for sale and handles its press. SetContent stores the data and sets up the cost
 * logic, handing it this object as the receiver of costs. UpdateView then decides whether the
 * offer shows at all and, if so, refreshes its lock and price. UpdatePrice can also run alone,
 * when only the player's items have changed. A completed purchase closes the window.
 */
#include "game/progression/potions/BuyPotionItemUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsController.h"
#include "game/base/buildings/BuyManager.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/ui/widgets/PanelUI.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(BuyPotionItemUI);

namespace {

// Hides whichever window is current, as an offer holds no reference to the panel it stands in.
void ClosePanel() {
    UIWindowsController::Instance().HideCurrentWindow(/*tryShowAds=*/true, /*invokeOnCurrentWindowUpdated=*/true);
}

}  // namespace

void BuyPotionData::Describe(Fields& fields) {
    fields.Add("ShowConditionData", ShowConditionData);
    fields.Add("BuffAsset", BuffAsset);
}

void BuyPotionItemUI::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Require("_title", _title);
    fields.Require("_cost", _cost);
    fields.Require("_adsView", _adsView);
    fields.Add("_enoughResourceColor", _enoughResourceColor);
    fields.Add("_notEnoughResourceColor", _notEnoughResourceColor);
    fields.Require("_button", _button);
    fields.Require("_icon", _icon);
    fields.Require("_lockGO", _lockGO);
}

void BuyPotionItemUI::OnCreate() {
    ActivateView::OnCreate();
    Listen(_button->Clicked, [this] { OnButtonClicked(); });
}

void BuyPotionItemUI::SetContent(const BuyPotionData& data) {
    // Must precede Init, which is handed this object as its IUpdateCost: UpdateCost reads the buff
    // through _data, without a null test.
    _data = data;
    const game::BuffAsset* buff = BuffAsset();
    if (!buff) return;
    _changeCostLogic.Init(buff->UnlockGeneralCostConditionData, buff->StartCost, buff->Cost, this);
    Owner().SetName(buff->Id);  // so that each offer can be told apart
    _title->SetText(buff->DisplayName);
    UpdateView();
}

void BuyPotionItemUI::UpdateView() {
    // The buff is tested first because UpdateLock, called below, dereferences it unchecked.
    if (!BuffAsset() || !ConditionExtensions::IsSafeReady(_data.ShowConditionData)) {
        Hide();
        return;
    }
    UpdateLock();
    Show();
    UpdatePrice();
}

void BuyPotionItemUI::UpdateLock() const {
    _lockGO->SetActive(!BuffController::Instance().CanAddBuff(*BuffAsset()));
}

void BuyPotionItemUI::UpdatePrice() const {
    // Applies the same tests as OnButtonClicked, so keep the two in step. The panel also calls
    // this for hidden offers, even one without a buff, so the null test has to come before the
    // dereference.
    _adsView->SetActive(BuffAsset() && IsOfferedForVideo() && BuyManager::CanBuy(*BuffAsset()));
    _cost->SetTextColor(IsAffordable() ? _enoughResourceColor : _notEnoughResourceColor);
}

void BuyPotionItemUI::UpdateCost(const ItemInstance& cost) {
    _cost->SetText(NumberFormatUtils::General(cost.Count));
    _cost->SetIcon(cost.ItemAsset ? cost.ItemAsset->Sprite : nullptr);
    _cost->Show();
    _icon->SetSprite(BuffAsset()->Icon);
}

bool BuyPotionItemUI::IsAffordable() const {
    return InventoryManager::HasEnough(_changeCostLogic.CurrentCost());
}

bool BuyPotionItemUI::IsOfferedForVideo() const {
    // Turns false as soon as the player can pay, so a change in the inventory can remove the video
    // mark.
    return !IsAffordable() && AdsController::Instance().AdsRewardedLogic().IsConditionReady();
}

void BuyPotionItemUI::OnButtonClicked() {
    const game::BuffAsset* buff = BuffAsset();
    if (!buff || !BuyManager::CanBuy(*buff)) return;
    if (IsOfferedForVideo()) {
        // The view may be gone when the video ends, so the callback tests its Ref before using it.
        const auto onPaid = [self = Ref<BuyPotionItemUI>(this)] {
            if (self) self->ForceBuyBuff();
        };
        AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(
            onPaid, "buyPlayerBuff", "player_buff_bar", buff->Id, 0, /*withoutConditions=*/false);
    }
    if (BuyManager::TryBuy(*buff, _changeCostLogic)) ClosePanel();
}

// Reads the buff anew instead of taking the one pressed, since SetContent may have replaced it,
// even with null, during the video.
void BuyPotionItemUI::ForceBuyBuff() const {
    if (!BuffAsset()) return;
    BuyManager::ForceBuy(*BuffAsset());
    ClosePanel();
}

}  // namespace game
