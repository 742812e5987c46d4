/*
 * Registers three kinds of saved building record, of which only SpawnCloneByItemBuildingState adds
 * a field to its base: the stored items.
 */
#include "game/base/clones/CloneBuildingStates.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(SpawnCloneBuildingState);
REGISTER_KIND(SpawnCloneByItemBuildingState);
REGISTER_KIND(SpawnCloneByTriggerBuildingState);

void SpawnCloneByItemBuildingState::Describe(Fields& fields) {
    BuildingState::Describe(fields);
    fields.Add("ItemStoreState", ItemStoreState);
}

}  // namespace game
