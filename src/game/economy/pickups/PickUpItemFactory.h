#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/battle/units/TeleportDestinationType.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

class AbstractPickUpItem;

/// Puts pick-ups into the scene. They appear at rest: launching them is up to the caller.
class PickUpItemFactory {
public:
    /// Null, with a logged error, without a template.
    static AbstractPickUpItem* CreateItem(Template<AbstractPickUpItem> prefab, Vec3 position, Quat rotation,
                                          Reward rewardData, TeleportDestinationType teleportDestinationType);

    /// Splits the amount into pieces made from the item's own template.
    static std::vector<AbstractPickUpItem*> SpawnItems(const ItemInstance& item, int maxItemsCount, Vec3 spawnPosition,
                                                       TeleportDestinationType teleportDestinationType);

    /// At most `itemsPerReward` amounts that add up to the count: whole and equal, but for a smaller last one.
    static std::vector<double> GetRewardInItems(double allItemsCount, int itemsPerReward);
};

}  // namespace game
