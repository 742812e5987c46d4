// The definitions of the gun, the healers and the doors.
#pragma once

#include <cstdint>

#include "engine/core/Curve.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/battle/units/HealthRegenLogic.h"

namespace game {

struct GunBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    ItemInstance ShotCost;
    std::int64_t ReloadTime = 0;  ///< Seconds by the wall clock.
    float StartShotTime = 0;      ///< Seconds that the player stands in the zone before a paid shot.
    float AoeEffectDelay = 0;     ///< This and the next are notes for designers: the barrage keeps its own times.
    float ShotAfterEffectDelay = 0;
    float Damage = 100;
    Condition UnlockGeneralCostConditionData;
    ItemInstance StartShotCost;  ///< The cost until that condition is met.
};

struct HealthRegenBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    RegenData BaseRegenData;
    Template<CustomEffect> Effect;  ///< Shown on the player at each heal.
};

struct HealZoneBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    game::RegenData RegenData;
    Template<CustomEffect> Effect;  ///< Shown on the player at each heal.
};

struct MoveDoorsBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    float MoveTime = 0;  ///< Seconds from shut to open.
    Curve MoveCurve;
};

}  // namespace game
