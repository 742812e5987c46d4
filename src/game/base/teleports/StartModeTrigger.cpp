/*
 * Asks for the configured window each time the checker reports that the player has entered, while
 * a condition subscriber shows or hides the spot.
 */
#include "game/base/teleports/StartModeTrigger.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(StartModeTrigger);

void StartModeTrigger::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Add("_windowType", _windowType);
    fields.Add("_showConditions", _showConditions);
    // Required because OnCreate listens to it without a null test.
    fields.Require("_checker", _checker);
}

void StartModeTrigger::OnCreate() {
    ActivateView::OnCreate();
    Listen(_checker->OnPlayerEnter, [this] { OnPlayerEnter(); });
    // As the callbacks are ordered, unmet conditions hide the spot and met ones show it.
    _showSubscriber.Init(
        _showConditions, [this] { Hide(); }, [this] { Show(); });
}

void StartModeTrigger::OnPlayerEnter() const {
    UIWindowsController::Instance().TryShow(_windowType);
}

}  // namespace game
