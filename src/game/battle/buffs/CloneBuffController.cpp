/*
 * Passes a clone buff on to four lists of buildings that the scene data fills. The controller does
 * not store the asset, so a change reaches the buildings only through a call of SetBuffAsset.
 */
#include "game/battle/buffs/CloneBuffController.h"

#include "engine/scene/SceneFields.h"
#include "game/base/clones/SpawnCloneBuilding.h"
#include "game/base/clones/SpawnCloneByItemBuilding.h"
#include "game/base/clones/SpawnCloneByTriggerBuilding.h"
#include "game/base/sellers/CloneBuffBuilding.h"

namespace game {

REGISTER_KIND(CloneBuffController);

void CloneBuffController::Describe(Fields& fields) {
    // None of the lists is required, and an empty one is simply skipped by the loops.
    fields.Add("SpawnCloneBuildings", SpawnCloneBuildings);
    fields.Add("SpawnCloneByTriggerBuildings", SpawnCloneByTriggerBuildings);
    fields.Add("SpawnCloneByItemBuilding", SpawnCloneByItemBuilding);
    fields.Add("CloneBuffBuildings", CloneBuffBuildings);
}

void CloneBuffController::SetBuffAsset(const CloneBuffAsset* asset) const {
    // Sellers are told only whether a buff runs: an asset locks them, null unlocks them.
    for (const auto& building : CloneBuffBuildings) building->UpdateLocked(asset != nullptr);
    for (const auto& building : SpawnCloneBuildings) building->SetBuffAsset(asset);
    for (const auto& building : SpawnCloneByTriggerBuildings) building->SetBuffAsset(asset);
    for (const auto& building : SpawnCloneByItemBuilding) building->SetBuffAsset(asset);
}

}  // namespace game
