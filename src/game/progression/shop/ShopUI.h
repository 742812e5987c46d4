#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class ScrollView;
}

namespace game {

class ShopChest;

/// The shop's popup. Open it with `UIFactory::TryCreateShopWindow`.
class ShopUI : public PopupWindow {
public:
    /// The open shop, or null.
    static ShopUI* Instance();
    static bool IsAwake() { return Instance() != nullptr; }

    /// Whether the chest was ready when a shop last looked at it.
    static bool StatusNotification();
    static Event<bool>& OnChangeStatusNotification();

    void Describe(Fields& fields) override;

    void Init() override;
    void ShowOpen() override;

private:
    void PreClose() override;
    void UpdateStatus() const;

    Ref<ShopChest> _shopChest;
    Ref<ScrollView> _scroll;
    float _startYLocalPositionScrollContent = -1350;
};

}  // namespace game
