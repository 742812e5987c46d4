/*
 * Binds a tutorial destination's two scene references; the arrow's target is required, while the
 * player checker is optional.
 */
#include "game/progression/tutorial/GoToTarget.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/player/PlayerChecker.h"

namespace game {

REGISTER_KIND(GoToTarget);

void GoToTarget::Describe(Fields& fields) {
    fields.Add("_playerChecker", _playerChecker);
    fields.Require("_tutorialArrowTarget", _tutorialArrowTarget);
}

}  // namespace game
