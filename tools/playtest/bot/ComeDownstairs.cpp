/*
 * Walks the player off the second floor towards the spawn point, through a teleport when there is
 * no direct way. The route is worked out anew at each call, one stop at a time, so nothing has to
 * be remembered between two calls.
 */
#include "playtest/bot/ComeDownstairs.h"

#include "engine/scene/World.h"
#include "game/base/teleports/Teleport.h"
#include "game/battle/player/Player.h"
#include "game/startup/GameController.h"
#include "playtest/bot/Hands.h"

namespace playtest {

std::optional<engine::Vec3> NextStopTowards(engine::Vec3 goal) {
    if (Steering::CanReach(goal)) return goal;
    for (const game::Teleport* teleport : engine::World::Current().FindAll<game::Teleport>()) {
        // Both legs must hold: the player can get to the teleport, and the goal can be reached
        // from its exit. A way that takes two teleports in a row is not found.
        if (Steering::CanReach(teleport->Position()) && Steering::CanReach(teleport->ToPoint().Position(), goal)) {
            return teleport->Position();
        }
    }
    return std::nullopt;
}

bool ComeDownstairs::TryAct(Hands& hands) {
    game::GameController& controller = game::GameController::Instance();
    if (controller.Player().Data()->TeleportDestinationType() != game::TeleportDestinationType::SecondFloor)
        return false;
    const std::optional<engine::Vec3> stop = NextStopTowards(controller.PlayerSpawnPoint().Position());
    if (stop) hands.WalkTowards(*stop);
    return stop.has_value();
}

}  // namespace playtest
