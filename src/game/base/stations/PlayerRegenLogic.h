#pragma once

#include <memory>

#include "game/battle/units/HealthRegenLogic.h"

namespace game {

/// A regeneration that a building lends to the player.
class PlayerRegenLogic {
public:
    /// The effect shows at the player's point for it, or else on the `building`.
    void Init(const RegenData& regenData, Ref<ICanRegen> canRegen, Template<CustomEffect> effect, Object& building);

    void Restart() { _logic->Restart(); }

    /// However often it is added, the player has it once.
    void AddToPlayer();
    void RemoveFromPlayer();

private:
    std::shared_ptr<HealthRegenLogic> _logic = std::make_shared<HealthRegenLogic>();
};

}  // namespace game
