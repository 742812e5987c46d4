/*
 * Names the fields of a balloon store's state, nesting the list of item ids as a record inside the
 * building's own.
 */
#include "game/base/transfer/ItemStoreState.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(ItemStoreBuildingState);

void ItemStoreState::Describe(Fields& fields) {
    BuildingState::Describe(fields);
    fields.Add("ItemsForSpawn", ItemsForSpawn);
}

void ItemStoreBuildingState::Describe(Fields& fields) {
    BuildingState::Describe(fields);
    fields.Add("ItemStoreState", ItemStoreState);
}

}  // namespace game
