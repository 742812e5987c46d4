/*
 * Opens the wardrobe on a click, and shows or hides the button as its condition changes.
 */
#include "game/progression/wardrobe/OpenChangeSkinsWindowButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/progression/wardrobe/SkinsController.h"

namespace game {

REGISTER_KIND(OpenChangeSkinsWindowButton);

void OpenChangeSkinsWindowButton::Describe(Fields& fields) {
    fields.Add("_showCondition", _showCondition);
    fields.Require("_openButton", _openButton);
}

void OpenChangeSkinsWindowButton::OnCreate() {
    Listen(_openButton->Clicked, [] {
        // Without an awake controller the click does nothing.
        if (PlayerSkinsController::IsAwake()) PlayerSkinsController::Instance().TryOpenChangeSkinsWindow();
    });
    // The first callback hides the button's object, the second shows it.
    _conditionSubscriber.Init(
        _showCondition, [this] { _openButton->Owner().SetActive(false); },
        [this] { _openButton->Owner().SetActive(true); });
}

}  // namespace game
