#pragma once

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

/// The strip along the bottom of the screen. It shows as soon as it is possible, and only `HideBanner` takes it away.
class AdsBannerLogic {
public:
    static bool IsBannerShowing();
    static bool IsPossible();

    void Init();
    /// Makes the banner, hidden, once the ad service is ready.
    void InitializeBannerAds();

    void TryShowBanner();
    /// The next condition update shows it again, unless a window that forbids ads is open by then.
    void HideBanner();

private:
    bool _isCreated = false;  ///< Until then the service ignores a call to show it.
    Subscription _conditionUpdates;
};

}  // namespace game
