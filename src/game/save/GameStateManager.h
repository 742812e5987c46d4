#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/base/buildings/BuildingsState.h"

namespace game {

struct GameState;

/// Holds the one saved tree of the launch.
class GameStateManager {
public:
    /// Loaded on first use. It stays at one address for the launch.
    static game::GameState& GameState();

    /// A new tree from the store. Text that cannot be parsed is kept aside and the backup's is tried; with no usable
    /// text the tree is fresh.
    static game::GameState LoadGameState();

    /// Replaces the tree and saves it at once.
    static void ForceGameState(game::GameState gameState);

    /// Null when there is none. Both lookups throw for `SaveBuildingType::None`.
    static std::shared_ptr<BuildingState> TryGetBuildingState(std::string_view id, SaveBuildingType saveBuildingType) {
        return Buildings(saveBuildingType).TryGet(id);
    }

    template <class T>
    static std::shared_ptr<T> TryGetOrCreateNewBuildingState(const std::string& id, SaveBuildingType saveBuildingType) {
        return Buildings(saveBuildingType).TryGetOrCreateNew<T>(id);
    }

private:
    static BuildingsState& Buildings(SaveBuildingType saveBuildingType);
};

}  // namespace game
