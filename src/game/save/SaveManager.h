#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

/// Writes the saved tree to the disk, before it returns. A failure is logged and leaves the last save whole.
class SaveManager {
public:
    static constexpr std::string_view GameStateSaveKey = "game_state_save";

    /// For whoever holds something of the player's outside the tree, to put it there.
    static Event<>& OnBeforeSave();

    /// Stamps the match with the time, from which it expires, and saves.
    static void SaveAll();
    static void SaveGameState();

private:
    static void Write(const std::type_info& type, std::string json, std::string_view key);
};

}  // namespace game
