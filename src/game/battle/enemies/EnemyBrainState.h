#pragma once

#include <optional>

#include "game/battle/buffs/BuffsState.h"

namespace game {

/// The buff that an enemy side has given its clones.
struct EnemyBrainState : ISaveState {
    void Describe(Fields& fields);

    std::optional<std::string> BuffAssetId;
    std::optional<game::BuffState> BuffState;
};

}  // namespace game
