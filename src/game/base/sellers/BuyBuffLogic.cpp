/*
 * Turns standing in a zone into a purchase, and offers a video when payment is not possible. Each
 * DoUpdate advances or cancels the paid wait and then updates the ads button. Both routes end in
 * UseBuff, which adds the buff and tells the building, whose callback can start its reload.
 */
#include "game/base/sellers/BuyBuffLogic.h"

#include <utility>

#include "game/ads/AdsSettingsAsset.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

void BuyBuffLogic::Init(Options options) {
    // Stored first, because the button's condition reads these options. The buff asset and the
    // button's dummy are dereferenced below, so neither may be empty.
    _options = std::move(options);
    Ref<Object> canvas;
    RVButton& button = UIFactory::Instance().CreateAdsButton(*_options.adsButtonDummy, canvas);
    _adsButtonLogic.Init(
        button, ForceStartAction(), _options.adsPlayerChecker, [this] { return CanShowAdsButton(); },
        _options.placement, Facade::AdsSettings().SpaceAdsButtonSource, _options.buffAsset->Id, 0);
    _adsButtonLogic.SetIcon(_options.buffAsset->Icon);
}

void BuyBuffLogic::DoUpdate(float delta) {
    TryUpdateStartBuff(delta);
    _adsButtonLogic.DoUpdate(delta);
}

void BuyBuffLogic::TryUpdateStartBuff(float delta) {
    const bool hasPlayer = _options.playerChecker && _options.playerChecker->HasPlayer();
    // Losing the player, the price or the availability drops the wait, so it starts again from
    // zero and never resumes halfway.
    if (!IsOpen() || !hasPlayer || !CanPay()) {
        _startLogic.Clear();
    } else if (!_startLogic.TryUpdateWait(delta, [this] { StartBuff(); })) {
        _startLogic.Start(_options.startBuffTime);
    }
}

void BuyBuffLogic::StartBuff() {
    // A copy: counting the buff may change the cost.
    const ItemInstance cost = _options.changeCostLogic->CurrentCost();
    // The price was checked by CanPay in the same update, just before the wait could finish.
    InventoryManager::Withdraw(cost);
    UseBuff();
    ProxyAnalytics::SendGemsSpend(_options.buffAsset->Id, cost.Count);
}

void BuyBuffLogic::ForceStartBuff() {
    // Drops a paid wait in progress, so that the player is not also charged for it.
    _startLogic.Clear();
    if (_options.buffAsset && BuffController::Instance().CanAddBuff(*_options.buffAsset)) UseBuff();
}

Action BuyBuffLogic::ForceStartAction() {
    return [self = Ref<BuyBuffLogic>(this)] {
        if (self) self->ForceStartBuff();
    };
}

void BuyBuffLogic::UseBuff() const {
    BuffController::Instance().AddBuff(*_options.buffAsset);
    _options.onUseBuff();
    StatisticController::Instance().AddBuff(*_options.buffAsset);
}

// A reload counts as being unable to pay, so the button can appear even to a player who has the
// price.
bool BuyBuffLogic::CanShowAdsButton() const {
    return IsOpen() && !_startLogic.IsWait() && !CanPay();
}

bool BuyBuffLogic::HasCost() const {
    return InventoryManager::HasEnough(_options.changeCostLogic->CurrentCost());
}

}  // namespace game
