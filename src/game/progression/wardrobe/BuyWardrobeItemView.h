#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class BuyWardrobeItemAdsPanel;
class IWardrobeItem;

/// The buttons that buy the selected item or unlock it by videos.
class BuyWardrobeItemView : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onBuy` runs only when the player can pay.
    void Init(Action onBuy, Action onGetForAds);

    /// Null hides both buttons.
    void SetContent(const IWardrobeItem* item);
    void ShowAdsNotReadyTooltip() const;

private:
    bool CanBuy() const;
    bool CanGetForRV() const;
    void OnBuyButtonClicked();

    Ref<Label> _costText;
    Ref<Button> _buyButton;
    std::string _getForAdsTextFormat = "{0}/{1}";  ///< Videos watched, and needed.
    Ref<Label> _getForAdsText;
    Ref<Button> _getForAdsButton;
    Ref<BuyWardrobeItemAdsPanel> _adsPanel;
    Ref<Object> _adsNotReadyPoint;

    const IWardrobeItem* _item = nullptr;
    Action _onBuyButtonClicked;
    Action _onGetForAdsButtonClicked;
};

}  // namespace game
