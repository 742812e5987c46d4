#include "playtest/bot/Retreat.h"

#include "engine/core/Time.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/UnitData.h"
#include "game/startup/GameController.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

// Shares of the full health.
constexpr float Hurt = 0.25f;
constexpr float Healed = 0.9f;

constexpr double Patience = 3;  ///< Seconds at home without gaining a hit point.

}  // namespace

bool Retreat::TryAct(Hands& hands) {
    const game::GameController& controller = game::GameController::Instance();
    const game::Health& health = controller.Player().Data()->Health();
    const float hp = health.CurrentHp();
    if (hp >= health.MaxHp() * Healed) _stage = Stage::Fit;
    if (_stage == Stage::Fit && hp < health.MaxHp() * Hurt) {
        _stage = Stage::Retreating;
        _giveUpAt = engine::Time::Now() + Patience;
    }
    if (_stage != Stage::Retreating) return false;

    const bool isHome = hands.WalkTowards(controller.PlayerSpawnPoint().Position());
    if (!isHome || hp > _lastHp) _giveUpAt = engine::Time::Now() + Patience;
    if (engine::Time::Now() >= _giveUpAt) _stage = Stage::NothingHeals;
    _lastHp = hp;
    return true;
}

}  // namespace playtest
