#pragma once

#include "engine/scene/Template.h"
#include "game/battle/buffs/Buff.h"

namespace game {

class CustomEffect;

/// The bonuses are fractions: 0.25 is a quarter more.
struct CloneBuffAsset : BuffAsset {
    void Describe(Fields& fields) override;

    float AddDamagePercent = 0;
    float AddMaxHpPercent = 0;
    float AddMoveSpeedPercent = 0;
    float AddAttackSpeedPercent = 0;
    Template<CustomEffect> BuffEffect;  ///< Plays on each clone for its life.
    Template<> BuffIconPrefab;          ///< Stands on each capsule while the buff runs.
};

/// Strengthens, for life, the clones that the player's buildings make while it runs.
class CloneBuff : public BuffOf<CloneBuffAsset> {
public:
    using BuffOf::BuffOf;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace game
