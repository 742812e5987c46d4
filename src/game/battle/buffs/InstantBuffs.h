// The buffs that act once, when they are added, and end at the next check.
#pragma once

#include <vector>

#include "game/battle/buffs/Buff.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

struct AidKitBuffAsset : BuffAsset {};

/// Heals the player in full. It does nothing for a robot or for the dead.
class AidKitBuff : public BuffOf<AidKitBuffAsset> {
public:
    using BuffOf::BuffOf;

    bool IsFinished() const override { return true; }
    void Activate() override;
};

struct ShotCannonBuffAsset : BuffAsset {
    void Describe(Fields& fields) override;

    float Damage = 100;
};

/// Fires the arena's cannon for the player's side.
class ShotCannonBuff : public BuffOf<ShotCannonBuffAsset> {
public:
    using BuffOf::BuffOf;

    bool IsFinished() const override { return true; }
    void Activate() override;
};

struct GiveRewardBuffAsset : BuffAsset {
    void Describe(Fields& fields) override;

    std::vector<Reward> RewardDatas;
};

class GiveRewardBuff : public BuffOf<GiveRewardBuffAsset> {
public:
    using BuffOf::BuffOf;

    bool IsFinished() const override { return true; }
    void Activate() override;
};

}  // namespace game
