#include "game/economy/rewards/GiveItemsRewardData.h"

#include "engine/content/Fields.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game {

REGISTER_KIND(GiveItemsRewardData);

void GiveItemsRewardData::Describe(Fields& fields) {
    fields.Add("_giveItems", _giveItems);
}

void GiveItemsRewardData::GiveReward() {
    for (const ItemInstance& item : _giveItems) InventoryManager::AddToItem(item);
}

}  // namespace game
