/*
 * Joins a button's click to an optional pop and one stored action.
 */
#include "game/ui/windows/ButtonUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(ButtonUI);

void ButtonUI::Describe(Fields& fields) {
    fields.Require("_button", _button);
    fields.Add("_scaleUpObject", _scaleUpObject);
}

void ButtonUI::Init(Action onClick) {
    _onClick = std::move(onClick);
    // Takes the place of the last subscription, so a second Init does not make one tap run the
    // action twice.
    _clicks = _button->Clicked.Subscribe([this] { OnButtonClick(); });
}

void ButtonUI::OnButtonClick() {
    // The pop plays even when no action is set.
    if (_scaleUpObject) _scaleUpObject->ScaleUpAndDown();
    // Through a copy, as the action may replace itself.
    if (const Action onClick = _onClick) onClick();
}

}  // namespace game
