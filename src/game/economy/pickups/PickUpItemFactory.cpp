/*
 * Splits an amount of an item into shares and creates one pick-up for each. SpawnItems checks the
 * item, takes the shares from GetRewardInItems and passes each to CreateItem as a reward of its
 * own.
 */
#include "game/economy/pickups/PickUpItemFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/RewardExtensions.h"

namespace game {

AbstractPickUpItem* PickUpItemFactory::CreateItem(Template<AbstractPickUpItem> prefab, Vec3 position, Quat rotation,
                                                  Reward rewardData, TeleportDestinationType teleportDestinationType) {
    if (!prefab) {
        Log::Error("PickUpItemFactory: prefab is null");
        return nullptr;
    }
    AbstractPickUpItem& item = prefab.Instantiate(position, rotation);
    // The reward is set before the caller sees the item, and since only the first TryInit counts,
    // the caller cannot replace it afterwards.
    item.TryInit(std::move(rewardData), teleportDestinationType);
    return &item;
}

std::vector<AbstractPickUpItem*> PickUpItemFactory::SpawnItems(const ItemInstance& item, int maxItemsCount,
                                                               Vec3 spawnPosition,
                                                               TeleportDestinationType teleportDestinationType) {
    std::vector<AbstractPickUpItem*> pieces;
    if (!RewardExtensions::Validate(item, false)) return pieces;
    for (const double amount : GetRewardInItems(item.Count, maxItemsCount)) {
        const Reward reward = RewardExtensions::CreateGiveItemsRewardData(ItemInstance{item.ItemAsset, amount});
        AbstractPickUpItem* piece =
            CreateItem(item.ItemAsset->DefaultPickUpItemPrefab, spawnPosition, {}, reward, teleportDestinationType);
        // Without a template nothing is created, so the list may hold fewer pieces than there were
        // shares, or none.
        if (piece) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<double> PickUpItemFactory::GetRewardInItems(double allItemsCount, int itemsPerReward) {
    std::vector<double> amounts;
    // An infinite count must stop here, because taking shares from it would never bring the rest
    // down to zero. A count of zero or less passes, but the loop then adds nothing.
    if (itemsPerReward <= 0 || !std::isfinite(allItemsCount)) return amounts;
    // Rounding up keeps the shares whole and may need fewer pieces than allowed: 10 in 4 gives 3,
    // 3, 3, 1, but 5 in 4 gives 2, 2, 1.
    const double share = std::ceil(allItemsCount / itemsPerReward);
    for (double rest = allItemsCount; rest > 0; rest -= amounts.back()) {
        // The last piece allowed takes all that is left, so the number of pieces cannot exceed the
        // limit.
        const bool isLast = std::ssize(amounts) == itemsPerReward - 1;
        amounts.push_back(isLast ? rest : std::min(share, rest));
    }
    return amounts;
}

}  // namespace game
