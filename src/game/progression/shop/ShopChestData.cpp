/*
 * Describes the chest's settings; `ShopChestManager` uses the cooldown and the reward, and
 * `ShopChest` the reward and the placement name.
 */
#include "game/progression/shop/ShopChestData.h"

#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

void ShopChestData::Describe(Fields& fields) {
    fields.Add("Cooldown", Cooldown);
    fields.Add("RewardData", RewardData);
    fields.Add("PlacementName", PlacementName);
}

}  // namespace game
