/*
 * Taps the battle pass button when its mark shows, then holds off for a minute whatever came of
 * the press. The time of the last press is the only state.
 */
#include "playtest/bot/ClaimPassRewards.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/UnitData.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

constexpr double LeftAlone = 60;  ///< Seconds after a press.

}  // namespace

bool ClaimPassRewards::TryAct(Hands& hands) {
    const double now = engine::Time::UnscaledNow();
    // After a press at 100 this declines until 160. The starting value lies so far back that the
    // first press need not wait.
    if (now - _pressedAt < LeftAlone || game::GameController::Instance().Player().Data()->IsOnArena()) return false;
    if (Matches("PassButton/Mark").empty()) return false;
    for (const engine::Object* button : Matches("PassButton/Open")) {
        if (!hands.TryTap(*button)) continue;
        // Noted only once a tap succeeds, so a failed one can be tried again on the next turn.
        _pressedAt = now;
        return true;
    }
    return false;
}

}  // namespace playtest
