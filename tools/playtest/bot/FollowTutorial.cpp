/*
 * Tries to close a card first, wherever the player is. Only when no tap succeeds, and the player
 * is off the arena, does it walk to what an arrow points at.
 */
#include "playtest/bot/FollowTutorial.h"

#include "game/battle/player/Player.h"
#include "game/progression/tutorial/TutorialArrow.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Hands.h"

namespace playtest {

bool FollowTutorial::TryAct(Hands& hands) {
    for (const engine::Object* button : Matches("/Tutorial/Screen/SafeArea/Card/GotIt")) {
        if (hands.TryTap(*button)) return true;
    }
    if (game::GameController::Instance().Player().Data()->IsOnArena()) return false;
    for (const engine::Object* arrow : Matches("/Tutorial/Arrow")) {
        const engine::Ref<engine::Object> target = arrow->Get<game::TutorialArrow>()->Target();
        // An arrow without a target, or with one out of reach, is passed over for the next.
        if (!target || !Steering::CanReach(target->Position())) continue;
        hands.WalkTowards(target->Position());
        return true;
    }
    return false;
}

}  // namespace playtest
