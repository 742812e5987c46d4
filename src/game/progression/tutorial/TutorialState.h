#pragma once

#include <vector>

#include "game/save/ISaveState.h"

namespace game {

/// What the tutorial has taught.
struct TutorialState : ISaveState {
    void Describe(Fields& fields);

    std::vector<std::string> CompletedTutorialSequenceNames;  ///< In order of completion, each once.
};

}  // namespace game
