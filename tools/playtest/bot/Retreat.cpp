#include "playtest/bot/Retreat.h"

#include "engine/core/Time.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/UnitData.h"
#include "game/startup/GameController.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

// Shares of the full health. A person keeps fighting until the bar is nearly empty, and risks a death for it.
constexpr float ReallyLow = 0.15f;
constexpr float MostlyBack = 0.8f;

constexpr double Patience = 3;  ///< Seconds on the base without gaining a hit point.

}  // namespace

void Recovery::Update() {
    const game::UnitData& player = *game::GameController::Instance().Player().Data();
    const game::Health& health = player.Health();
    const float hp = health.CurrentHp();
    if (hp >= health.MaxHp() * MostlyBack) _stage = Stage::Fit;
    if (_stage == Stage::Fit && hp < health.MaxHp() * ReallyLow) {
        _stage = Stage::Recovering;
        _giveUpAt = engine::Time::Now() + Patience;
    }
    if (_stage != Stage::Recovering) return;

    if (player.IsOnArena() || hp > _lastHp) _giveUpAt = engine::Time::Now() + Patience;
    if (engine::Time::Now() >= _giveUpAt) _stage = Stage::NothingHeals;
    _lastHp = hp;
}

bool Retreat::TryAct(Hands& hands) {
    _recovery.Update();
    const game::GameController& controller = game::GameController::Instance();
    if (!_recovery.IsRecovering() || !controller.Player().Data()->IsOnArena()) return false;
    hands.WalkTowards(controller.PlayerSpawnPoint().Position());
    return true;
}

bool HealAtHome::TryAct(Hands& hands) {
    if (!_recovery.IsRecovering()) return false;
    hands.WalkTowards(game::GameController::Instance().PlayerSpawnPoint().Position());
    return true;
}

}  // namespace playtest
