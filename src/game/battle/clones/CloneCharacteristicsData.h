#pragma once

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/CloneSide.h"
#include "game/battle/units/CloneTargetType.h"

namespace game {

class Clone;

/// The clone that a building makes.
struct CloneCharacteristicsData {
    void Describe(Fields& fields);

    Template<Clone> Prefab;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
    float MaxHp = 0;
    float Damage = 0;  ///< Replaces that of every weapon.
    CloneSide Side = CloneSide::None;
    CloneTargetType TargetType = CloneTargetType::None;
    double KillRewardSum = 0;
    int ItemsPerReward = 0;
};

}  // namespace game
