#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdsButtonLogic.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class ProgressRVButton;

/// A short-lived offer on the HUD: a video for what a reloading building sells.
class PremiumButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onAds` runs when the video has paid, if the button is still there. Nothing gives the offer free so far.
    void Init(const Sprite* icon, Action onFree, Action onAds, std::function<bool()> canShowAdsButton,
              std::string placement, std::string itemId);

    /// Its building calls this every frame, also while it is hidden.
    void UpdateView(float deltaTime, bool canShowButton);
    bool IsShow() const { return _isShow; }

private:
    void UpdateVisibility(bool canShow);
    void OnAds();

    Ref<Image> _icon;
    Ref<ProgressRVButton> _rvButton;
    std::string _source = "PremiumButton";

    Action _onFree;
    Action _onAds;
    AdsButtonLogic _adsButtonLogic;
    WaitTimeLogic _showLogic;
    bool _isShow = false;
};

}  // namespace game
