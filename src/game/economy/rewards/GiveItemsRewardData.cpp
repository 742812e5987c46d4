/*
 * Adds a list of items to the inventory, scaled by the context's multiplier, and shows the same
 * scaled counts.
 */
#include "game/economy/rewards/GiveItemsRewardData.h"

#include "engine/content/Fields.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game {

REGISTER_KIND(GiveItemsRewardData);

void GiveItemsRewardData::Describe(Fields& fields) {
    fields.Add("_giveItems", _giveItems);
}

void GiveItemsRewardData::GiveReward() {
    // Scaling works on a copy: 5 with multiplier 2 adds 10, and `_giveItems` still says 5 next
    // time.
    std::vector<ItemInstance> items = _giveItems;
    for (ItemInstance& item : items) {
        if (_contextData) item.Count *= _contextData->RewardMultiplier;
        InventoryManager::AddToItem(item);
    }
    TryShowCollected(items);
}

}  // namespace game
