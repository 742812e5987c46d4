/*
 * Creates a pick-up at the context's spawn position and throws it out around the ground position.
 * The carried reward is not given here but handed to the factory along with the prefab.
 */
#include "game/economy/rewards/PickUpItemRewardData.h"

#include "engine/content/Fields.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"

namespace game {

REGISTER_KIND(PickUpItemRewardData);

void PickUpItemRewardData::Describe(Fields& fields) {
    fields.Add("_data", _data);
}

void PickUpItemRewardData::GiveReward() {
    if (!_data || !_contextData || !_contextData->SpawnPosition || !_contextData->GroundPosition) return;
    AbstractPickUpItem* item = PickUpItemFactory::CreateItem(_data->PickUpItemPrefab, *_contextData->SpawnPosition, {},
                                                             _data->RewardData, _data->TeleportDestinationType);
    // Only x and z of the ground position count, because `GroundPoint` puts in the height from the
    // settings.
    if (item) item->Movement().LaunchRandom(PickUpItemMovement::GroundPoint(*_contextData->GroundPosition));
}

}  // namespace game
