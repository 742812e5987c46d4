// The saved records of the buildings that make clones.
#pragma once

#include "game/base/transfer/ItemStoreState.h"

namespace game {

struct SpawnCloneBuildingState : BuildingState {};

struct SpawnCloneByItemBuildingState : BuildingState {
    void Describe(Fields& fields) override;

    game::ItemStoreState ItemStoreState;
};

struct SpawnCloneByTriggerBuildingState : ReloadingBuildingState {};

}  // namespace game
