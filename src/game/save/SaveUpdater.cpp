/*
 * Compares the version in the loaded tree with the one the code expects, and replaces saves that
 * are too old with a new game.
 */
#include "game/save/SaveUpdater.h"

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "game/save/GameState.h"
#include "game/save/GameStateManager.h"
#include "game/settings/Facade.h"

namespace game {

void SaveUpdater::TryUpdateSave() {
    if (!IsNeedSaveUpdate()) return;
    TryUpdateFrom0To3();
    if (IsNeedSaveUpdate()) Log::Error("Need realize Updater to new version");
}

bool SaveUpdater::IsNeedSaveUpdate() {
    return Facade::State().GeneralState.CurrentSaveVersion != CurrentSaveVersion;
}

void SaveUpdater::TryUpdateFrom0To3() {
    // Versions 0 to 2 go on to be wiped. A version 4 returns here and still differs, hence the
    // logged error.
    if (Facade::State().GeneralState.CurrentSaveVersion > 2) return;
    ClearSave();
    Facade::State().GeneralState.CurrentSaveVersion = 3;
}

void SaveUpdater::ClearSave() {
    // Must precede the forced save, which would otherwise be erased too.
    Store::Current().Clear();
    GameStateManager::ForceGameState({});
}

}  // namespace game
