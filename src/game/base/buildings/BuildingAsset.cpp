/*
 * Names a building definition's fields for loading, marking the id and cost as required, and
 * decides from its conditions whether the building is gone.
 */
#include "game/base/buildings/BuildingAsset.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

void BuildingAsset::Describe(Fields& fields) {
    fields.Require("Id", Id);
    fields.Add("DisplayName", DisplayName);
    fields.Add("Sprite", Sprite);
    fields.Add("SaveBuildingType", SaveBuildingType);
    fields.Require("Cost", Cost);
    fields.Add("ShowPlaceConditions", ShowPlaceConditions);
    fields.Add("LockPlaceCondition", LockPlaceCondition);
    fields.Add("HideAllConditions", HideAllConditions);
    fields.Add("IncomePerSecondInstance", IncomePerSecondInstance);
    fields.Add("PlayPlayerBuildingEffect", PlayPlayerBuildingEffect);
}

bool BuildingAsset::IsHideAll() const {
    // The test for an empty list comes first, so a building without hide conditions stays,
    // whatever IsAllCompleted makes of an empty list.
    return !HideAllConditions.empty() && ConditionExtensions::IsAllCompleted(HideAllConditions);
}

}  // namespace game
