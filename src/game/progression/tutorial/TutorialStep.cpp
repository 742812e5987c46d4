/*
 * Holds what the kinds of step share: pointing the arrow, showing the step's objects and
 * announcing the end. Start and End mirror each other, and kinds finish through EndOnce, which
 * calls the virtual End.
 */
#include "game/progression/tutorial/TutorialStep.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "game/framework/TransformExtensions.h"
#include "game/progression/tutorial/GoToTarget.h"
#include "game/progression/tutorial/TutorialController.h"

namespace game {

void TutorialStep::Describe(Fields& fields) {
    fields.Add("_name", _name);
    fields.Add("_tutorialArrowType", _tutorialArrowType);
    fields.Add("_tutorialArrowRange", _tutorialArrowRange);
    fields.Add("_goToTarget", _goToTarget);
    fields.Add("_showObjects", _showObjects);
}

void TutorialStep::Start() {
    if (_goToTarget && _tutorialArrow) {
        _tutorialArrow->SetContent(_goToTarget->TutorialArrowTarget(), _tutorialArrowType, _tutorialArrowRange);
    }
    UpdateShowObjects(true);
}

void TutorialStep::End() {
    if (_goToTarget && _tutorialArrow) _tutorialArrow->Clear();
    UpdateShowObjects(false);
    // Raised last, since the handler may start the next step at once, and that step sets the same
    // arrow.
    OnEnd.Raise();
}

void TutorialStep::EndOnce() {
    // The flag is set before End runs, so a nested call does nothing.
    if (!std::exchange(_isWaitEnd, true)) End();
}

void TutorialStep::UpdateShowObjects(bool isActive) const {
    TransformExtensions::SetActive(_showObjects, isActive);
}

void TutorialStep::UpdateTutorialHand(TutorialHandType type, bool isActive) {
    // Steps are also cleaned up on destruction, when the controller may not be awake.
    if (TutorialController::IsAwake()) TutorialController::Instance().UpdateHandVisibility(type, isActive);
}

}  // namespace game
