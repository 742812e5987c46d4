#pragma once

#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

/// Puts balloons on the player's back: all of them, once there is room for one.
class GiveBalloonRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;
    bool CanGet() override;

private:
    ItemInstance _itemInstance;
};

}  // namespace game
