#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class IAnimatorHolder;
class UnitData;

/// What the player's attack logics and weapons need to know of the player.
struct PlayerAttackData {
    std::shared_ptr<UnitData> PlayerData;
    Ref<IAnimatorHolder> AnimatorHolder;
    Ref<Object> BlinkEffectPoint;
};

}  // namespace game
