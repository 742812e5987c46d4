/*
 * Reads the quest's spawn data in three levels: a spawner has slots, and a slot has strength
 * steps.
 */
#include "game/battle/enemies/EnemySpawnerData.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/enemies/EnemyViewAsset.h"
#include "game/battle/equipment/Weapon.h"

namespace game {

void EnemySpawnData::Describe(Fields& fields) {
    fields.Add("UnlockConditionData", UnlockConditionData);
    fields.Add("SpawnTime", SpawnTime);
    fields.Require("EnemyViewAsset", EnemyViewAsset);
    fields.Require("Weapon", Weapon);
    fields.Add("NewHp", NewHp);
    fields.Add("Damage", Damage);
    fields.Add("KillRewardSum", KillRewardSum);
    fields.Add("ItemsPerReward", ItemsPerReward);
    // The default of 0 fails this check, so a step has to state its hit points.
    fields.Check("NewHp", NewHp > 0, "must be above 0");
}

void EnemySpawnHolderData::Describe(Fields& fields) {
    fields.Require("Prefab", Prefab);
    fields.Require("CloneTargetType", CloneTargetType);
    fields.Add("MaxCloneCount", MaxCloneCount);
    fields.Add("FirstSpawnTime", FirstSpawnTime);
    fields.Add("UnlockSpawnConditionData", UnlockSpawnConditionData);
    // Order matters, as the slot climbs this list from the front. With an empty list it has no
    // current step, and CanStartSpawn stays false.
    fields.Add("SpawnDatas", SpawnDatas);
}

void EnemySpawnerData::Describe(Fields& fields) {
    fields.Add("SpawnHolderDatas", SpawnHolderDatas);
}

}  // namespace game
