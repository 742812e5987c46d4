/*
 * Shows a video offer for a limited time, with a bar that runs down. Each frame the caller says
 * whether the offer may show. A change in that answer starts or clears the timer and tells
 * PremiumButtonsManager whether the one place is taken; a paid video or the end of the timer hides
 * the button.
 */
#include "game/ads/PremiumButtonUI.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "engine/ui/Image.h"
#include "game/ads/PremiumButtonsManager.h"
#include "game/ads/ProgressRVButton.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(PremiumButtonUI);

void PremiumButtonUI::Describe(Fields& fields) {
    fields.Require("_icon", _icon);
    fields.Require("_rvButton", _rvButton);
    fields.Add("_source", _source);
}

void PremiumButtonUI::Init(const Sprite* icon, Action onFree, Action onAds, std::function<bool()> canShowAdsButton,
                           std::string placement, std::string itemId) {
    _icon->SetSprite(icon);
    _onFree = std::move(onFree);
    _onAds = std::move(onAds);
    _rvButton->Init(nullptr);
    const auto onAdsView = [self = Ref<PremiumButtonUI>(this)] {
        if (self) self->OnAds();
    };
    _adsButtonLogic.Init(*_rvButton, onAdsView, nullptr, std::move(canShowAdsButton), std::move(placement), _source,
                         std::move(itemId), 0);
}

void PremiumButtonUI::UpdateView(float deltaTime, bool canShowButton) {
    UpdateVisibility(canShowButton);
    _adsButtonLogic.DoUpdate(deltaTime);
    _showLogic.TryUpdateWait(deltaTime, [this] { UpdateVisibility(false); });
    // Tested again because the timer may just have hidden the button. A progress of 0.25 leaves
    // the bar at 0.75.
    if (_isShow) _rvButton->SetProgress(1 - _showLogic.GetProgress(), 1);
}

void PremiumButtonUI::UpdateVisibility(bool canShow) {
    // Only a change counts. UpdateView calls this every frame, and restarting the timer each time
    // would keep it from running out.
    if (canShow != _isShow) {
        _isShow = canShow;
        PremiumButtonsManager::SetHasButton(canShow);
        if (canShow) {
            _showLogic.Start(Facade::Settings().ShowPremiumButtonTime);
        } else {
            _showLogic.Clear();
        }
    }
    // Outside the test above, so that the first call with false also hides an object that the
    // scene left active.
    Owner().SetActive(canShow);
}

void PremiumButtonUI::OnAds() {
    if (_onAds) _onAds();
    UpdateVisibility(false);
}

}  // namespace game
