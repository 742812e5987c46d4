#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class PlayerChecker;
class RVButton;

/// Decides whether a video button is on offer. Its owner updates it every frame; without a button it does nothing.
class AdsButtonLogic {
public:
    /// Hides and locks the button. With a `playerChecker` it shows only while the player stands there. `canShowButton`
    /// may be empty. `onAdsView` may run after its owner is gone.
    void Init(RVButton& adsButton, Action onAdsView, Ref<PlayerChecker> playerChecker,
              std::function<bool()> canShowButton, std::string placement, std::string source, std::string itemId,
              double value);

    void DoUpdate(float /*delta*/) { UpdateAdsButtonView(); }
    void UpdateAdsButtonView() { SetActive(CanShowAdsButton(), /*withAnimation=*/true); }
    bool CanShowAdsButton() const;
    /// From now on the button shows and works even before the settings' conditions are met.
    void IgnoreAdsRewardedCondition();

    /// A video that has begun keeps the action that it began with.
    void SetOnAdsView(Action onAdsView);
    void SetSource(std::string source);
    void SetIcon(const Sprite* icon);
    void SetValue(double value);
    void SetItemId(std::string itemId);
    void SetAdditionalText(std::string_view text);
    /// Null without a button.
    Object* DummyAdditiveViewButton() const;

private:
    void SetActive(bool isActive, bool withAnimation);

    Ref<PlayerChecker> _playerChecker;
    std::function<bool()> _canShowButton;
    Ref<RVButton> _adsButton;
    bool _withoutAdsRewardedCondition = false;
};

}  // namespace game
