/*
 * Holds the joystick hint and switches it off on request; without a finger object, hiding does
 * nothing.
 */
#include "game/progression/tutorial/ShowMoveTutorialUI.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(ShowMoveTutorialUI);

void ShowMoveTutorialUI::Describe(Fields& fields) {
    fields.Add("tutorialFinger", tutorialFinger);
}

void ShowMoveTutorialUI::HideTutorialFinger() {
    if (tutorialFinger) tutorialFinger->SetActive(false);
}

}  // namespace game
