/*
 * Adds balloons one at a time, then shows them to the collector as a single entry with the full
 * count.
 */
#include "game/economy/rewards/GiveBalloonRewardData.h"

#include "engine/content/Fields.h"
#include "game/economy/inventory/InventoryManager.h"

namespace game {

REGISTER_KIND(GiveBalloonRewardData);

void GiveBalloonRewardData::Describe(Fields& fields) {
    fields.Require("_itemInstance", _itemInstance);
}

void GiveBalloonRewardData::GiveReward() {
    // Room is not asked for again between balloons. A count of 0 adds none.
    for (int given = 0; given < _itemInstance.Count; ++given) {
        InventoryManager::AddPlayerBalloonItem(*_itemInstance.ItemAsset);
    }
    TryShowCollected({_itemInstance});
}

bool GiveBalloonRewardData::CanGet() {
    return InventoryManager::CanAddPlayerBalloonsCount();
}

}  // namespace game
