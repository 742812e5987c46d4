#pragma once

#include <vector>

#include "game/save/ISaveState.h"

namespace game {

/// The one-off mining objects that are mined out.
struct MiningObjectsState : ISaveState {
    void Describe(Fields& fields);

    std::vector<std::string> CompletedMiningObjectsList;
};

}  // namespace game
