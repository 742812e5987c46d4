#pragma once

#include "game/battle/units/UnitData.h"
#include "game/framework/Singleton.h"

namespace game {

/// Limits how many units leave the enemy they have in order to go for the player.
class PlayerEnemyController : public Singleton<PlayerEnemyController> {
public:
    void Describe(Fields& fields) override;

    /// Lists an attacker if it `isForce` or there is room.
    bool TryAdd(std::shared_ptr<UnitData> unitData, bool isForce);
    void TryRemove(const UnitData& unitData);

    /// Drops the dead, or everyone when the player is dead.
    void TryClear();

private:
    void Update(float) override { TryClear(); }

    int _maxAttackEnemyCount = 2;
    Units _enemies;
};

}  // namespace game
