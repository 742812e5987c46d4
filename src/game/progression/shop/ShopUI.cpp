/*
 * Runs the shop popup and keeps a chest-ready flag per launch, apart from the window itself. Init
 * registers the window as the current instance, subscribes to the chest and publishes a first
 * status; later chest events raise the shared event again. Opening shows the chest and hides the
 * ad banner, and closing does the reverse.
 */
#include "game/progression/shop/ShopUI.h"

#include "engine/core/Launch.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/progression/shop/ShopChest.h"

namespace game {

REGISTER_KIND(ShopUI);

namespace {

struct ShopStatus {
    Ref<ShopUI> instance;
    bool notification = false;
    Event<bool> onChangeNotification;
};

}  // namespace

ShopUI* ShopUI::Instance() {
    return PerLaunch<ShopStatus>().instance.Get();
}

bool ShopUI::StatusNotification() {
    return PerLaunch<ShopStatus>().notification;
}

Event<bool>& ShopUI::OnChangeStatusNotification() {
    return PerLaunch<ShopStatus>().onChangeNotification;
}

void ShopUI::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_shopChest", _shopChest);
    fields.Require("_scroll", _scroll);
    fields.Add("_startYLocalPositionScrollContent", _startYLocalPositionScrollContent);
}

void ShopUI::Init() {
    PopupWindow::Init();
    PerLaunch<ShopStatus>().instance = this;
    if (!_shopChest) return;
    Listen(_shopChest->OnChestReady, [] { OnChangeStatusNotification().Raise(true); });
    Listen(_shopChest->OnOpenChest, [this] { UpdateStatus(); });
    // The subscriptions come first, so that nothing the chest raises during Setup is missed.
    _shopChest->Setup("shop_ui");
    UpdateStatus();
}

void ShopUI::ShowOpen() {
    PopupWindow::ShowOpen();
    if (_shopChest) {
        _shopChest->SetIsVisible(true);
        _shopChest->UpdateView();
    }
    AdsController::Instance().AdsBannerLogic().HideBanner();

    // Puts the list back at its start height, so an earlier scroll does not carry over; x and z
    // are kept.
    Object& content = _scroll->Content().Owner();
    Vec3 position = content.LocalPosition();
    position.y = _startYLocalPositionScrollContent;
    content.SetLocalPosition(position);
}

void ShopUI::PreClose() {
    if (_shopChest) _shopChest->SetIsVisible(false);
    AdsController::Instance().AdsBannerLogic().TryShowBanner();
}

// Stores the flag before raising, so a listener that reads StatusNotification() sees the new
// value. It raises even when nothing changed. It needs a chest, which Init checks for before
// calling or subscribing it.
void ShopUI::UpdateStatus() const {
    PerLaunch<ShopStatus>().notification = _shopChest->IsReady();
    OnChangeStatusNotification().Raise(StatusNotification());
}

}  // namespace game
