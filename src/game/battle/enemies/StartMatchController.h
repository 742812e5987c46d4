#pragma once

#include "game/framework/Singleton.h"

namespace game {

/// Opens a map scene's match.
class StartMatchController : public Singleton<StartMatchController> {
public:
    /// Keeps the saved match if it is still running and whole, and otherwise begins a new record.
    void Prepare();

    /// Shows the enemy sides and lets their clones come; in a boss quest, hides them.
    void Init();
    void StartMatch() { Init(); }
    void ForceStartMatch() { Init(); }
};

}  // namespace game
