#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/battle/buffs/Buff.h"

namespace game {

class CustomEffect;

/// The bonuses are fractions: 0.25 is a quarter more.
struct PlayerBuffAsset : BuffAsset, IGetBuffUIIcon {
    void Describe(Fields& fields) override;
    const Sprite* GetBuffUIIcon() const override { return BuffIcon; }

    float AddDamagePercent = 0;
    float AddMaxHpPercent = 0;  ///< With any, the player is also healed in full.
    Template<CustomEffect> BuffEffect;
    const Sprite* BuffIcon = nullptr;
};

/// A potion: the player hits harder, or lasts longer, for a time.
class PlayerBuff : public BuffOf<PlayerBuffAsset> {
public:
    using BuffOf::BuffOf;

    /// Raised while the controller still counts the buff as active.
    static Event<>& OnEnded();

    void Activate() override;
    void Deactivate() override;
};

}  // namespace game
