#include "game/battle/units/EnemyData.h"

#include "game/battle/units/UnitData.h"

namespace game {

bool CloneEnemyData::HasEnemy() const {
    const Target enemy = Enemy();
    if (!enemy || enemy->Health().IsDie()) return false;
    const UnitData* unit = enemy->AsUnit();
    return !unit || unit->IsOnArena();
}

void CloneEnemyData::SetEnemy(const Target& newEnemy) {
    _enemyDied = {};
    _enemyMoved = {};
    _enemy = newEnemy;
    if (!newEnemy) return;
    _enemyDied = newEnemy->Health().OnDie.Subscribe([this](const Target&) { TrySetNewEnemy(); });
    if (UnitData* unit = newEnemy->AsUnit()) {
        _enemyMoved =
            unit->OnTeleportDestinationTypeChanged.Subscribe([this](TeleportDestinationType) { TrySetNewEnemy(); });
    }
}

void CloneEnemyData::TrySetNewEnemy() {
    SetEnemy(GetNearestEnemyFunc ? GetNearestEnemyFunc() : nullptr);
}

}  // namespace game
