/*
 * Runs a popup whose button asks for an interstitial and then closes the popup after a real-time
 * delay. SetContent stores the callback, place and source that the press hands on, so it has to
 * come before the press.
 */
#include "game/ads/WatchAdsWindow.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"

namespace game {

REGISTER_KIND(WatchAdsWindow);

void WatchAdsWindow::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_watchAdsButton", _watchAdsButton);
    fields.Add("_closeDelay", _closeDelay);
}

void WatchAdsWindow::Init() {
    PopupWindow::Init();
    if (_watchAdsButton) Listen(_watchAdsButton->Clicked, [this] { OnWatchAdsButtonClicked(); });
}

void WatchAdsWindow::SetContent(Action onWatchAds, std::string place, std::string source) {
    _onWatchAds = std::move(onWatchAds);
    _place = std::move(place);
    _source = std::move(source);
}

// Being hidden behind a more important popup stops the wait, and the button cannot be pressed a second time.
void WatchAdsWindow::OnEnable() {
    // Starts the wait again with the full _closeDelay, since the time that had already passed is
    // not kept.
    if (_wasPressed) StartRoutine(CloseAfterDelay());
}

void WatchAdsWindow::OnWatchAdsButtonClicked() {
    AdsController::Instance().AdsInterstitialLogic().ShowInterstitialIfPossible(_onWatchAds, _place, _source,
                                                                                /*isForce=*/true);
    // Lets OnEnable tell a popup that is due to close from one that still waits for its press.
    _wasPressed = true;
    _watchAdsButton->SetInteractable(false);
    StartRoutine(CloseAfterDelay());
}

Routine WatchAdsWindow::CloseAfterDelay() {
    co_await RealSeconds(_closeDelay);
    Close();
}

}  // namespace game
