#pragma once

#include "game/economy/rewards/RewardData.h"

namespace game {

struct BuffAsset;

/// Starts a buff, and counts it as used.
class GiveBuffRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;

    /// May be null.
    const game::BuffAsset* BuffAsset() const { return _buffAsset; }
    void InitBuff(const game::BuffAsset* asset) { _buffAsset = asset; }

private:
    const game::BuffAsset* _buffAsset = nullptr;
};

}  // namespace game
