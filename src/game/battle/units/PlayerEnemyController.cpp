/*
 * Keeps a list of attackers under a cap. Units enter through TryAdd and leave through TryRemove,
 * or in the per-frame TryClear once they or the player have died.
 */
#include "game/battle/units/PlayerEnemyController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/battle/units/CloneController.h"

namespace game {

REGISTER_KIND(PlayerEnemyController);

namespace {

bool IsPlayerDead() {
    return std::ranges::any_of(CloneController::Instance().GetUnitList(CloneSide::Player),
                               [](const auto& unit) { return unit->IsPlayer() && unit->Health().IsDie(); });
}

}  // namespace

void PlayerEnemyController::Describe(Fields& fields) {
    fields.Add("_maxAttackEnemyCount", _maxAttackEnemyCount);
}

bool PlayerEnemyController::TryAdd(std::shared_ptr<UnitData> unitData, bool isForce) {
    // With the default cap of 2, a third unforced unit is refused, while a forced one still joins
    // and takes the list past the cap.
    if (!isForce && std::ssize(_enemies) >= _maxAttackEnemyCount) return false;
    _enemies.push_back(std::move(unitData));
    return true;
}

void PlayerEnemyController::TryRemove(const UnitData& unitData) {
    // Matched by address, and nothing happens when the unit is not listed.
    std::erase_if(_enemies, [&](const auto& enemy) { return enemy.get() == &unitData; });
}

void PlayerEnemyController::TryClear() {
    if (!_enemies.empty() && IsPlayerDead()) _enemies.clear();
    std::erase_if(_enemies, [](const auto& enemy) { return enemy->Health().IsDie(); });
}

}  // namespace game
