#pragma once

#include "game/save/ISaveState.h"

namespace game {

/// The install's test groups, each empty until it is drawn.
struct ABState : ISaveState {
    void Describe(Fields& fields);

    std::string KeywordABGroup;
    std::string KeywordADGroup;
};

}  // namespace game
