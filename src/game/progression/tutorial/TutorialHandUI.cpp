/*
 * Registers a tutorial hand with the controller while it exists, and switches its object on and
 * off.
 */
#include "game/progression/tutorial/TutorialHandUI.h"

#include "engine/content/Fields.h"
#include "game/progression/tutorial/TutorialController.h"

namespace game {

REGISTER_KIND(TutorialHandUI);

void TutorialHandUI::Describe(Fields& fields) {
    fields.Add("_tutorialHandType", _tutorialHandType);
}

void TutorialHandUI::Show() {
    // Set before activation, so an OnCreate that runs as part of it does not hide the hand again.
    _isActiveTutorial = true;
    Owner().SetActive(true);
}

void TutorialHandUI::Hide() {
    _isActiveTutorial = false;
    Owner().SetActive(false);
}

void TutorialHandUI::OnCreate() {
    TutorialController::Instance().AddHand(*this);
    if (!_isActiveTutorial) Hide();
}

void TutorialHandUI::OnDestroy() {
    // During teardown the controller may be gone before the hand.
    if (TutorialController::IsAwake()) TutorialController::Instance().RemoveHand(_tutorialHandType);
}

}  // namespace game
