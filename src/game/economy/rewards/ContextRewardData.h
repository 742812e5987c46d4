#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class PickUpCollector;
class Player;

/// To whom a reward goes, and where.
struct ContextRewardData {
    Ref<game::Player> Player{};            ///< Its collector shows what was given.
    Ref<PickUpCollector> Collector{};      ///< Shows it when there is no `Player`.
    int RewardMultiplier = 1;              ///< For the counts of items.
    std::optional<Vec3> SpawnPosition{};   ///< Where pick-ups appear.
    std::optional<Vec3> GroundPosition{};  ///< What they land around.
};

/// A reward given without a context shows nothing.
using RewardContext = std::optional<ContextRewardData>;

}  // namespace game
