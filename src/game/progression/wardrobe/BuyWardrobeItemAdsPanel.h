/*
 * Declares the panel that its owner wires once with Init, fills with SetContent, and then shows or
 * hides by switching its object.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

class IWardrobeItem;

/// Offers gems for a video to a player who cannot afford an item.
class BuyWardrobeItemAdsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    // The pointer is borrowed, so the item must outlive its stay here. Null is allowed and makes
    // the ads button do nothing.
    void SetContent(const IWardrobeItem* item) { _item = item; }
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    static constexpr const char* _adsPlacement = "gems";
    static constexpr const char* _adsSource = "wardrobe";

    void OnAdsButtonClicked();
    void ShowVideo();

    ItemInstance _adsReward;
    Ref<Button> _adsButton;
    Ref<Button> _openShopButton;
    Ref<Button> _closeButton;
    Ref<Object> _adsNotReadyPoint;
    const IWardrobeItem* _item = nullptr;
};

}  // namespace game
