/*
 * Shows or hides one video button according to three checks: the rewarded ads condition, the
 * player's presence and the caller's own test. Each update runs them in CanShowAdsButton and hands
 * the result to SetActive. The setters pass their value straight to the button and keep no copy,
 * so a value set before Init is lost.
 */
#include "game/ads/AdsButtonLogic.h"

#include <utility>

#include "game/ads/AdsController.h"
#include "game/ads/RVButton.h"
#include "game/battle/player/PlayerChecker.h"

namespace game {

void AdsButtonLogic::Init(RVButton& adsButton, Action onAdsView, Ref<PlayerChecker> playerChecker,
                          std::function<bool()> canShowButton, std::string placement, std::string source,
                          std::string itemId, double value) {
    _adsButton = adsButton;
    _playerChecker = playerChecker;
    _canShowButton = std::move(canShowButton);
    adsButton.SetContent(std::move(onAdsView), std::move(placement), std::move(source), std::move(itemId), value);
    // Applies a waiver that was asked for before Init, when there was no button to tell.
    if (_withoutAdsRewardedCondition) adsButton.SetWithoutCondition(true);
    SetActive(false, /*withAnimation=*/false);
}

bool AdsButtonLogic::CanShowAdsButton() const {
    // The waiver skips this condition alone; the player and the caller's test still count.
    if (!_withoutAdsRewardedCondition && !AdsController::Instance().AdsRewardedLogic().IsConditionReady()) return false;
    if (_playerChecker && !_playerChecker->HasPlayer()) return false;
    // An empty function counts as a yes, and must not be called, as std::function would throw.
    return !_canShowButton || _canShowButton();
}

void AdsButtonLogic::IgnoreAdsRewardedCondition() {
    _withoutAdsRewardedCondition = true;
    if (_adsButton) _adsButton->SetWithoutCondition(true);
}

void AdsButtonLogic::SetOnAdsView(Action onAdsView) {
    if (_adsButton) _adsButton->SetOnRVSuccessfully(std::move(onAdsView));
}

void AdsButtonLogic::SetSource(std::string source) {
    if (_adsButton) _adsButton->SetSource(std::move(source));
}

void AdsButtonLogic::SetIcon(const Sprite* icon) {
    if (_adsButton) _adsButton->SetIcon(icon);
}

void AdsButtonLogic::SetValue(double value) {
    if (_adsButton) _adsButton->SetValue(value);
}

void AdsButtonLogic::SetItemId(std::string itemId) {
    if (_adsButton) _adsButton->SetItemId(std::move(itemId));
}

void AdsButtonLogic::SetAdditionalText(std::string_view text) {
    if (_adsButton) _adsButton->SetAdditionalText(text);
}

Object* AdsButtonLogic::DummyAdditiveViewButton() const {
    return _adsButton ? &_adsButton->AdditiveViewDummy() : nullptr;
}

void AdsButtonLogic::SetActive(bool isActive, bool withAnimation) {
    if (!_adsButton) return;
    // Set ahead of the early return, so that the lock follows every update even when the
    // visibility already matches.
    _adsButton->SetUnlock(isActive);
    // Updates come every frame, so Show and Hide are called only on a change.
    if (isActive == _adsButton->IsShow()) return;
    if (isActive) {
        _adsButton->Show(withAnimation);
    } else {
        _adsButton->Hide(withAnimation);
    }
}

}  // namespace game
