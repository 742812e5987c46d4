/*
 * Registers the station assets and names the fields that each one takes from its definition, after
 * those of the base asset.
 */
#include "game/base/stations/StationBuildingAssets.h"

#include "engine/scene/SceneFields.h"
#include "game/scene/CustomEffect.h"

namespace game {

REGISTER_KIND(GunBuildingAsset);
REGISTER_KIND(HealthRegenBuildingAsset);
REGISTER_KIND(HealZoneBuildingAsset);
REGISTER_KIND(MoveDoorsBuildingAsset);

void GunBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Require("ShotCost", ShotCost);
    fields.Add("ReloadTime", ReloadTime);
    fields.Add("StartShotTime", StartShotTime);
    fields.Add("AoeEffectDelay", AoeEffectDelay);
    fields.Add("ShotAfterEffectDelay", ShotAfterEffectDelay);
    fields.Add("Damage", Damage);
    fields.Add("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Add("StartShotCost", StartShotCost);
    // The cost matters only when an unlock condition is set. Without one the check passes whatever
    // the cost is; with one, a StartShotCost that has no ItemAsset fails it.
    fields.Check("StartShotCost", !UnlockGeneralCostConditionData || StartShotCost.ItemAsset,
                 "is needed until UnlockGeneralCostConditionData is met");
}

void HealthRegenBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Add("BaseRegenData", BaseRegenData);
    fields.Add("Effect", Effect);
}

void HealZoneBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    // Required here, while BaseRegenData of the other healer is only added and may keep its
    // default.
    fields.Require("RegenData", RegenData);
    fields.Add("Effect", Effect);
}

void MoveDoorsBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    // MoveDoorsBuilding hands this time and curve to each of its doors, replacing what the doors
    // had themselves.
    fields.Add("MoveTime", MoveTime);
    fields.Add("MoveCurve", MoveCurve);
}

}  // namespace game
