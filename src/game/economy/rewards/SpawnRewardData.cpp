/*
 * Lists the fields of a spawn entry: its weight, the pick-up to create, the reward inside and the
 * teleport destination.
 */
#include "game/economy/rewards/SpawnRewardData.h"

#include "engine/scene/SceneFields.h"
#include "game/economy/pickups/AbstractPickUpItem.h"

namespace game {

void SpawnRewardData::Describe(Fields& fields) {
    fields.Add("Weight", Weight);
    fields.Add("PickUpItemPrefab", PickUpItemPrefab);
    fields.Add("RewardData", RewardData);
    fields.Add("TeleportDestinationType", TeleportDestinationType);
}

}  // namespace game
