#include "game/battle/units/EnemyData.h"

#include "game/battle/units/UnitData.h"

namespace game {

bool CloneEnemyData::HasEnemy() const {
    ITargetData* enemy = PeekEnemy();
    if (!enemy || enemy->Health().IsDie()) return false;
    const UnitData* unit = enemy->AsUnit();
    return !unit || unit->IsOnArena();
}

void CloneEnemyData::SetEnemy(const Target& newEnemy) {
    // Units take the nearest enemy again at nearly every choice, and mostly it is the one they hold: its events are
    // then heard already.
    if (newEnemy && newEnemy.get() == PeekEnemy() && &newEnemy->Health() == _watchedHealth &&
        _enemyDied.IsListening()) {
        return;
    }
    _watchedHealth = nullptr;
    _enemyDied = {};
    _enemyMoved = {};
    Hold(newEnemy);
    if (!newEnemy) return;
    _watchedHealth = &newEnemy->Health();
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
