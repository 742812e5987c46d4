/*
 * Describes the content fields of three kinds of clone building, each after those that
 * BuildingAsset adds. The kind spawned by a trigger also checks values that depend on one another.
 */
#include "game/base/clones/CloneBuildingAssets.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/clones/Clone.h"

namespace game {

REGISTER_KIND(SpawnCloneBuildingAsset);
REGISTER_KIND(SpawnCloneByItemBuildingAsset);
REGISTER_KIND(SpawnCloneByTriggerBuildingAsset);

void SpawnCloneBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Require("CharacteristicsData", CharacteristicsData);
    // Its default is 0, so content has to give a value, while FirstSpawnInterval may be left out
    // and stays at 0.5 seconds.
    fields.Require("SpawnInterval", SpawnInterval);
    fields.Add("UnlockSpawnConditionData", UnlockSpawnConditionData);
    fields.Add("FirstSpawnInterval", FirstSpawnInterval);
}

void SpawnCloneByItemBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Add("CloneSide", CloneSide);
    fields.Add("CloneTargetType", CloneTargetType);
    fields.Add("UnlockSpawnConditionData", UnlockSpawnConditionData);
    fields.Add("FirstSpawnInterval", FirstSpawnInterval);
    fields.Add("Capacity", Capacity);
}

void SpawnCloneByTriggerBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Add("AtTimeSpawnCount", AtTimeSpawnCount);
    // Each Check here comes after the Add of the fields it tests; placed earlier, it would test
    // the defaults. The default of 1 passes, 0 does not.
    fields.Check("AtTimeSpawnCount", AtTimeSpawnCount > 0, "must be at least 1");
    fields.Require("SpawnCost", SpawnCost);
    fields.Require("Prefab", Prefab);
    fields.Require("SpawnInterval", SpawnInterval);
    fields.Add("CloneSide", CloneSide);
    fields.Add("CloneTargetType", CloneTargetType);
    fields.Require("Hp", Hp);
    fields.Require("Damage", Damage);
    fields.Add("CloneScale", CloneScale);
    fields.Add("ArmorAndWeaponCloneType", ArmorAndWeaponCloneType);
    // The default is Big, so this fails only where the content itself says None.
    fields.Check("ArmorAndWeaponCloneType", ArmorAndWeaponCloneType != ArmorAndWeaponCloneType::None,
                 "must be Big or Small, or the clones have nothing to wear");
    fields.Add("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Add("StartSpawnCost", StartSpawnCost);
    // Passes with no condition, as StartSpawnCost is then not needed. With a condition set and a
    // cost that names no ItemAsset, it fails.
    fields.Check("StartSpawnCost", !UnlockGeneralCostConditionData || StartSpawnCost.ItemAsset,
                 "is needed until UnlockGeneralCostConditionData is met");
    fields.Add("ReloadTime", ReloadTime);
}

}  // namespace game
