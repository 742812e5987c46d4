/*
 * Sends the player to the nearest enemy, or to the middle of the arena. It answers true in every
 * case, so it never passes the moment on.
 */
#include "playtest/bot/Fight.h"

#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/battle/units/IPositionHolder.h"
#include "game/startup/GameController.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

constexpr float AcrossTheWorld = 1000;
constexpr engine::Vec3 ArenaCentre{0};

}  // namespace

bool Fight::TryAct(Hands& hands) {
    const std::shared_ptr<game::UnitData> player = game::GameController::Instance().Player().Data();
    const std::shared_ptr<game::UnitData> enemy = game::CloneController::Instance().TryGetNearestEnemy(
        *player, AcrossTheWorld, /*checkAngle=*/false, 0, /*withPrecision=*/false);
    // The search reaches far enough to find an enemy while the player is still off the arena,
    // hence the second test.
    if (enemy && player->IsOnArena()) {
        hands.WalkTowards(enemy->PositionHolder().GetPosition(), player->DetectRadius);
    } else {
        hands.WalkTowards(ArenaCentre);
    }
    return true;
}

}  // namespace playtest
