#pragma once

#include <vector>

#include "game/save/ISaveState.h"

namespace game {

/// What the player owns.
struct InventoryState : ISaveState {
    void Describe(Fields& fields);

    StatesById<double> inventoryItemDatas;  ///< The count of every item ever used.
    bool WasGiveStartItems = false;
    std::vector<std::string> PlayerBalloonsItems;  ///< The carried balloons; the last is on top.
    StatesById<double> PickUpItemRewardDatas;      ///< What lies uncollected in the world, by item.
};

}  // namespace game
