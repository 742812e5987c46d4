// The definitions of the buildings that make clones. Times are seconds.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/battle/clones/CloneCharacteristicsData.h"

namespace game {

struct SpawnCloneBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    CloneCharacteristicsData CharacteristicsData;
    float SpawnInterval = 0;
    Condition UnlockSpawnConditionData;
    float FirstSpawnInterval = 0.5f;
};

struct SpawnCloneByItemBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    game::CloneSide CloneSide = game::CloneSide::None;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
    Condition UnlockSpawnConditionData;
    float FirstSpawnInterval = 0.5f;  ///< Changes nothing: each balloon brings its own waits.
    int Capacity = 10;
};

/// The upgrade track that equips a paid clone.
enum class ArmorAndWeaponCloneType { None, Big, Small };

struct SpawnCloneByTriggerBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    int AtTimeSpawnCount = 1;
    ItemInstance SpawnCost;
    Template<Clone> Prefab;
    float SpawnInterval = 0;  ///< How long the player must stay in the zone.
    game::CloneSide CloneSide = game::CloneSide::None;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
    float Hp = 0;
    float Damage = 0;
    Vec3 CloneScale{1};
    game::ArmorAndWeaponCloneType ArmorAndWeaponCloneType = game::ArmorAndWeaponCloneType::Big;
    Condition UnlockGeneralCostConditionData;  ///< Until it is met, a spawn costs `StartSpawnCost`.
    ItemInstance StartSpawnCost;
    std::int64_t ReloadTime = 300;
};

}  // namespace game
