#pragma once

#include "game/save/ISaveState.h"

namespace game {

/// The player's switches.
struct SettingsState : ISaveState {
    void Describe(Fields& fields);

    bool IsMusicActive = true;
    bool IsSoundActive = true;
};

}  // namespace game
