#pragma once

namespace game {

class AbstractPickUpItem;

/// Sees that dropped rewards are not lost. What its pieces hold is saved as pending until someone collects them, and
/// when many lie about they all fly to the player.
class AutoPickUpItemManager {
public:
    /// Grants what was still pending when the last scene ended or the game stopped.
    static void Init();
    static void AddItem(AbstractPickUpItem& item);
    static void TryAutoCollectAll();

    /// Forgets the pieces. Their amounts stay pending.
    static void Clear();
};

}  // namespace game
