/*
 * Opens the configured window on a click, while a condition subscriber decides whether the button
 * shows at all.
 */
#include "game/base/teleports/OpenWindowButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(OpenWindowButton);

void OpenWindowButton::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Add("_showCondition", _showCondition);
    fields.Add("_uiWindowType", _uiWindowType);
    // Required because OnCreate listens to it without a null test.
    fields.Require("_button", _button);
}

void OpenWindowButton::OnCreate() {
    ActivateView::OnCreate();
    Listen(_button->Clicked, [this] { OnButtonClicked(); });
    // The first callback serves the unmet condition and the second the met one; swapped, the
    // button would hide once it is earned.
    _showSubscriber.Init(
        _showCondition, [this] { Hide(); }, [this] { Show(); });
}

void OpenWindowButton::OnButtonClicked() const {
    UIWindowsController::Instance().TryShow(_uiWindowType);
}

}  // namespace game
