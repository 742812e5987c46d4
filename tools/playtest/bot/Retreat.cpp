#include "playtest/bot/Retreat.h"

#include <algorithm>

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
constexpr float HalfGone = 0.5f;  ///< However hard the blows, there is no running from a half-full bar.
constexpr float MostlyBack = 0.8f;

constexpr double Patience = 3;  ///< Seconds on the base without gaining a hit point.

constexpr float Forgetting = 0.99f;  ///< What is left of the hardest blow after each look: half after some 15 s.

}  // namespace

void Recovery::Update() {
    const game::UnitData& player = *game::GameController::Instance().Player().Data();
    const game::Health& health = player.Health();
    const float hp = health.CurrentHp();
    _hardestBlow = std::max(_hardestBlow * Forgetting, _lastHp - hp);
    if (hp >= health.MaxHp() * MostlyBack) _stage = Stage::Fit;
    const float low = std::clamp(2 * _hardestBlow, health.MaxHp() * ReallyLow, health.MaxHp() * HalfGone);
    if (_stage == Stage::Fit && hp < low) {
        _stage = Stage::Recovering;
        _giveUpAt = engine::Time::Now() + Patience;
    }
    if (_stage != Stage::Recovering) {
        _lastHp = hp;
        return;
    }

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
