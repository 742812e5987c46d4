/*
 * Compares where the player is with where he was at the last call. Stepping onto the arena starts
 * the clock and counts an outing.
 */
#include "playtest/bot/Stint.h"

#include "engine/core/Time.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/battle/units/UnitData.h"
#include "game/startup/GameController.h"

namespace playtest {

namespace {

constexpr double AGoodWhile = 45;  ///< Seconds.
constexpr double TooLong = 120;

}  // namespace

void Stint::Update() {
    if (!game::GameController::IsAwake()) return;
    const game::UnitData& player = *game::GameController::Instance().Player().Data();
    const double now = engine::Time::UnscaledNow();
    if (!player.IsOnArena()) {
        _mayGoHome = true;
    } else if (!_isOnArena) {
        _mayGoHome = false;
        _since = now;
        ++_outings;
    } else if (!_mayGoHome) {
        const double seconds = now - _since;
        // After 60 seconds an enemy in reach still keeps him out; after 120 it no longer does.
        _mayGoHome = seconds >= TooLong ||
                     (seconds >= AGoodWhile && !game::CloneController::Instance().TryGetNearestEnemy(player));
    }
    // Stored last, as the branches above need the previous value.
    _isOnArena = player.IsOnArena();
}

}  // namespace playtest
