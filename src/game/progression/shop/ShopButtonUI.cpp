/*
 * Opens the shop window on a click and shows or hides a mark as the shop's notification status
 * changes. The status lives in `ShopUI`, so the button holds no copy of it.
 */
#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/progression/shop/ShopUI.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

/// Opens the shop, and wears a mark while its chest was last seen ready.
class ShopButtonUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("_button", _button);
        fields.Add("_notification", _notification);
    }

private:
    void OnCreate() override {
        Listen(_button->Clicked, [] { UIFactory::Instance().TryCreateShopWindow(); });
        Listen(ShopUI::OnChangeStatusNotification(), [this](bool isOn) { SetNotification(isOn); });
        // The event tells only of what follows the subscription, so the present status is read
        // once here.
        SetNotification(ShopUI::StatusNotification());
        Owner().SetActive(true);
    }

    void SetNotification(bool isOn) const {
        // A button without a mark is allowed.
        if (_notification) _notification->SetActive(isOn);
    }

    Ref<Button> _button;
    Ref<Object> _notification;
};
REGISTER_KIND(ShopButtonUI);

}  // namespace game
