#pragma once

#include <functional>
#include <string>

#include "game/ads/AdsButtonLogic.h"
#include "game/framework/IGetUnlocked.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class ChangeCostLogic;
struct BuffAsset;

/// Sells one buff to a player who stands in a zone for a moment, or for a video whenever it cannot be paid for.
class BuyBuffLogic : public Tracked {
public:
    /// What the building that owns the logic lends it.
    struct Options {
        const BuffAsset* buffAsset = nullptr;
        Ref<PlayerChecker> playerChecker;  ///< Without one there is no paid buy.
        const IGetUnlocked* getUnlocked = nullptr;
        std::function<bool()> isReload;
        std::function<bool()> canStartBuyBuff;
        Action onUseBuff;  ///< After every buy, paid or free.
        float startBuffTime = 0;
        const ChangeCostLogic* changeCostLogic = nullptr;
        Ref<PlayerChecker> adsPlayerChecker;
        Ref<Object> adsButtonDummy;
        std::string placement;
    };

    void Init(Options options);
    bool IsInit() const { return _options.buffAsset != nullptr; }
    void DoUpdate(float delta);

    /// Paid. It does not ask whether the buff can be added: the building's availability does.
    void StartBuff();

    /// Free, if the buff can be added.
    void ForceStartBuff();

    /// `ForceStartBuff` for a video, which may end after the building has gone.
    Action ForceStartAction();

    bool CanShowAdsButton() const;
    bool HasCost() const;
    const IGetProgress& StartProgress() const { return _startLogic; }

private:
    void TryUpdateStartBuff(float delta);
    bool IsOpen() const { return _options.getUnlocked->GetIsUnlocked() && _options.canStartBuyBuff(); }
    bool CanPay() const { return HasCost() && !_options.isReload(); }
    void UseBuff() const;

    Options _options;
    WaitTimeLogic _startLogic;
    AdsButtonLogic _adsButtonLogic;
};

}  // namespace game
