#pragma once

#include "engine/scene/Template.h"
#include "game/battle/units/TeleportDestinationType.h"
#include "game/economy/rewards/RewardData.h"
#include "game/framework/IGetWeight.h"

namespace game {

class AbstractPickUpItem;

/// A reward, and the pick-up that carries it when it is put into the world.
struct SpawnRewardData : IGetWeight {
    void Describe(Fields& fields);
    float GetWeight() const override { return Weight; }

    float Weight = 1;
    Template<AbstractPickUpItem> PickUpItemPrefab;
    Reward RewardData;
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::Arena;
};

}  // namespace game
