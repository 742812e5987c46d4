// What a quest sends against the player. Every enemy side gets the same. Times are seconds.
#pragma once

#include <vector>

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/CloneTargetType.h"
#include "game/conditions/ConditionData.h"

namespace game {

class Clone;
struct EnemyViewAsset;

/// One step in the strength of a slot's clones.
struct EnemySpawnData {
    void Describe(Fields& fields);

    Condition UnlockConditionData;
    float SpawnTime = 10;
    const game::EnemyViewAsset* EnemyViewAsset = nullptr;
    Template<game::Weapon> Weapon;
    float NewHp = 0;
    float Damage = 0;
    double KillRewardSum = 0;
    int ItemsPerReward = 0;
};

/// A slot: one stream of clones.
struct EnemySpawnHolderData {
    void Describe(Fields& fields);

    Template<Clone> Prefab;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
    int MaxCloneCount = 10;  ///< It rests while its side has that many of this target type, from any slot.
    float FirstSpawnTime = 0.5f;
    Condition UnlockSpawnConditionData;
    std::vector<EnemySpawnData> SpawnDatas;  ///< In order: a step that is not met holds back all later ones.
};

struct EnemySpawnerData {
    void Describe(Fields& fields);

    std::vector<EnemySpawnHolderData> SpawnHolderDatas;
};

}  // namespace game
