/*
 * Opens the banner's overlay once, hidden, and then switches it on and off. If the overlay could
 * not be opened, showing, hiding and colouring do nothing.
 */
#include "services/local/LocalBannerAd.h"

#include "engine/core/MainQueue.h"
#include "engine/ui/Graphic.h"
#include "services/local/Overlay.h"

namespace services {

void LocalBannerAd::Create(const std::string& adUnitId) {
    _adUnitId = adUnitId;
    if (!_strip) _strip = OpenOverlay(_placeholder.view);
    Hide();
}

void LocalBannerAd::SetBackgroundColour(engine::Colour colour) {
    if (auto* background = _strip ? _strip->GetInChildren<engine::Graphic>() : nullptr) background->SetColour(colour);
}

void LocalBannerAd::Show() {
    if (!_strip || _strip->IsActive()) return;
    _strip->SetActive(true);
    // Reached only when the strip goes from hidden to shown, so repeated calls to Show pay once.
    engine::MainQueue::Post([this] { RevenuePaid.Raise(_adUnitId, _placeholder.Info(_adUnitId)); });
}

void LocalBannerAd::Hide() {
    if (_strip) _strip->SetActive(false);
}

}  // namespace services
