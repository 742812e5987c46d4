/*
 * Loads the saved tree once per launch and hands out references to it. Loading tries the stored
 * text, then the backup, then falls back to a new game, so callers get a tree in each case.
 */
#include "game/save/GameStateManager.h"

#include <optional>
#include <stdexcept>

#include "engine/content/Json.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "game/save/GameState.h"
#include "game/save/SaveManager.h"

namespace game {

namespace {

struct LoadedState {
    GameState tree = GameStateManager::LoadGameState();
};

}  // namespace

GameState& GameStateManager::GameState() {
    return PerLaunch<LoadedState>().tree;
}

GameState GameStateManager::LoadGameState() {
    constexpr std::string_view key = SaveManager::GameStateSaveKey;
    Store& store = Store::Current();
    game::GameState tree;
    const std::optional<std::string> text = store.Get(key);
    if (!text || FromJson(tree, *text)) return tree;

    // Must come before the `Set` below, which writes the backup under this same key and would
    // replace the unreadable text.
    store.SetAside(key);
    const std::optional<std::string> backup = store.GetFromBackup(key);
    if (backup && FromJson(tree, *backup)) {
        Log::Warning("The save cannot be read. It is kept aside, and the one before it is used");
        store.Set(std::string(key), *backup);
    } else {
        Log::Warning("The save cannot be read. It is kept aside, and the game starts afresh");
    }
    return tree;
}

void GameStateManager::ForceGameState(game::GameState gameState) {
    // Assigns into the existing object, so references to the tree itself stay good. Map entries
    // are replaced, so references to those from before the call do not.
    GameState() = std::move(gameState);
    SaveManager::SaveGameState();
}

BuildingsState& GameStateManager::Buildings(SaveBuildingType saveBuildingType) {
    if (saveBuildingType == SaveBuildingType::Always) return GameState().BuildingsState;
    if (saveBuildingType == SaveBuildingType::Match) return GameState().MatchState.TimedBuildingsState;
    // Reached for `None`, which has no place in the tree.
    throw std::out_of_range("saveBuildingType");
}

}  // namespace game
