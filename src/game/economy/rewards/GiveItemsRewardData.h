/*
 * Holds the item list of a reward, which can come from described fields or from code through
 * `InitItems`.
 */
#pragma once

#include <vector>

#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

/// Adds items to the inventory.
class GiveItemsRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;

    // The stored counts, before any multiplier. The reference shows later `InitItems` calls too.
    const std::vector<ItemInstance>& GiveItems() const { return _giveItems; }
    void InitItems(std::vector<ItemInstance> items) { _giveItems = std::move(items); }

private:
    std::vector<ItemInstance> _giveItems;
};

}  // namespace game
