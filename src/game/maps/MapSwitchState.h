#pragma once

#include <optional>

#include "game/save/ISaveState.h"

namespace game {

/// Where the player was.
struct MapSwitchState : ISaveState {
    void Describe(Fields& fields);

    std::optional<std::string> CurrentScene;  ///< The map scene loaded last.
};

}  // namespace game
