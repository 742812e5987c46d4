#pragma once

#include "game/economy/rewards/RewardData.h"

namespace game {

struct BattlePassSeasonAsset;

/// Opens the premium rewards of a season, whether or not it is running yet.
class ActivateBattlePassRewardData : public RewardData {
public:
    void Describe(Fields& fields) override;
    void GiveReward() override;

private:
    const BattlePassSeasonAsset* _battlePassSeasonAsset = nullptr;
};

}  // namespace game
