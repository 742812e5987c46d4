#pragma once

#include "game/battle/units/EnemyData.h"
#include "game/battle/units/UnitData.h"

namespace game {

/// The record of the player's character, whose weapons find their own targets.
class PlayerData : public UnitData {
public:
    using UnitData::UnitData;

    AbstractEnemyData& EnemyData() override { return _dummyEnemyData; }
    Target GetNearestEnemy() override { return nullptr; }
    bool CanBeDamagedByTrap() const override { return true; }
    bool IsPlayer() const override { return true; }

private:
    DummyEnemyData _dummyEnemyData;
};

}  // namespace game
