/*
 * Creates the item reward together with the struct; copies of the struct share it.
 */
#include "game/economy/pickups/KillRewardData.h"

#include "game/economy/rewards/GiveItemsRewardData.h"

namespace game {

KillRewardData::KillRewardData() : GiveItems(std::make_shared<GiveItemsRewardData>()) {}

}  // namespace game
