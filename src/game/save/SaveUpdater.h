#pragma once

namespace game {

/// Deals with saves of another layout. It runs at start-up, before anything holds a part of the tree.
class SaveUpdater {
public:
    static constexpr int CurrentSaveVersion = 3;

    /// Wipes an older save. A later one is used as it is, after a logged error.
    static void TryUpdateSave();
    static bool IsNeedSaveUpdate();
    static void TryUpdateFrom0To3();

    /// Empties the whole store, not only the save, and stores a fresh tree.
    static void ClearSave();
};

}  // namespace game
