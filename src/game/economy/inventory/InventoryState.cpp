/*
 * Names the saved fields of the inventory; the order of the carried balloons matters, as the last
 * is taken first.
 */
#include "game/economy/inventory/InventoryState.h"

#include "engine/content/Fields.h"

namespace game {

void InventoryState::Describe(Fields& fields) {
    fields.Add("inventoryItemDatas", inventoryItemDatas);
    fields.Add("WasGiveStartItems", WasGiveStartItems);
    fields.Add("PlayerBalloonsItems", PlayerBalloonsItems);
    fields.Add("PickUpItemRewardDatas", PickUpItemRewardDatas);
}

}  // namespace game
