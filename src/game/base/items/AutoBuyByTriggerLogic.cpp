/*
 * Buys on every update in which neither the lock, the reload nor the maximum holds it back, and
 * runs a video button whose reward makes the same purchase without those tests.
 */
#include "game/base/items/AutoBuyByTriggerLogic.h"

#include <utility>

#include "game/ui/windows/UIFactory.h"

namespace game {

void AutoBuyByTriggerLogic::Init(Action onBuy, const IGetUnlocked* getUnlocked, std::function<bool()> isReload,
                                 std::function<bool()> isMax, Ref<PlayerChecker> adsPlayerChecker,
                                 Object& adsButtonDummy, std::string placement, std::string source, std::string itemId,
                                 double value) {
    _onBuy = std::move(onBuy);
    _getUnlocked = getUnlocked;
    _isReload = std::move(isReload);
    _isMax = std::move(isMax);

    Ref<Object> canvas;
    // The reward may arrive after this object has gone, so it tests a reference first.
    const auto reward = [self = Ref<AutoBuyByTriggerLogic>(this)] {
        if (self) self->ForceBuy();
    };
    _adsButtonLogic.Init(
        UIFactory::Instance().CreateAdsButton(adsButtonDummy, canvas), reward, adsPlayerChecker,
        [this] { return CanShowAdsButton(); }, std::move(placement), std::move(source), std::move(itemId), value);
}

void AutoBuyByTriggerLogic::DoUpdate(float delta) {
    // Buying first lets the button's condition see a reload that this purchase has just started.
    TryBuy();
    _adsButtonLogic.DoUpdate(delta);
}

void AutoBuyByTriggerLogic::TryBuy() const {
    if (!CanClearStartByLock() && !CanClearStartByReload() && !CanClearStartByMax()) Buy();
}

}  // namespace game
