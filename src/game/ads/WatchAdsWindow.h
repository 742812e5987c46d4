#pragma once

#include <string>

#include "game/ui/windows/PopupWindow.h"

namespace game {

/// The popup that comes before an interstitial. Its button shows the ad, and it closes soon after whatever comes of
/// that.
class WatchAdsWindow : public PopupWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// `onWatchAds` may be empty. It runs when the ad closes, which is usually after the popup has.
    void SetContent(Action onWatchAds, std::string place, std::string source);

private:
    void OnEnable() override;
    void OnWatchAdsButtonClicked();
    Routine CloseAfterDelay();

    Ref<Button> _watchAdsButton;  ///< May be missing.
    float _closeDelay = 1;        ///< Unscaled seconds from the press.
    Action _onWatchAds;
    std::string _place;
    std::string _source;
    bool _wasPressed = false;
};

}  // namespace game
