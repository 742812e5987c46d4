#pragma once

#include <optional>

#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/SpawnRewardData.h"

namespace game {

/// Drops a pick-up that carries another reward. It needs a context with both positions.
class PickUpItemRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;

private:
    std::optional<SpawnRewardData> _data;
};

}  // namespace game
