#pragma once

#include <functional>
#include <string>

#include "game/ads/AdsButtonLogic.h"
#include "game/framework/IGetUnlocked.h"

namespace game {

/// Buys whenever it may, and offers a video in place of the wait. Its owner's `onBuy` must start the reload or reach
/// the maximum, or it buys again in the next frame.
class AutoBuyByTriggerLogic : public Tracked {
public:
    /// `getUnlocked` may be null, and must outlive it. The video button follows `adsButtonDummy`.
    void Init(Action onBuy, const IGetUnlocked* getUnlocked, std::function<bool()> isReload,
              std::function<bool()> isMax, Ref<PlayerChecker> adsPlayerChecker, Object& adsButtonDummy,
              std::string placement, std::string source, std::string itemId, double value);

    void DoUpdate(float delta);

    void TryBuy() const;
    void Buy() const { _onBuy(); }
    void ForceBuy() const { _onBuy(); }

    bool CanShowAdsButton() const { return !CanClearStartByLock() && CanClearStartByReload(); }

    // Each of these holds a purchase back.
    bool CanClearStartByLock() const { return _getUnlocked && !_getUnlocked->GetIsUnlocked(); }
    bool CanClearStartByReload() const { return _isReload(); }
    bool CanClearStartByMax() const { return _isMax(); }

private:
    AdsButtonLogic _adsButtonLogic;
    Action _onBuy;
    const IGetUnlocked* _getUnlocked = nullptr;
    std::function<bool()> _isReload;
    std::function<bool()> _isMax;
};

}  // namespace game
