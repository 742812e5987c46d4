#pragma once

#include "game/conditions/UnlockLogic.h"
#include "game/framework/Singleton.h"

namespace game {

/// The level of the base. It is not saved: each scene works it out again from the conditions.
class BaseLevelController : public Singleton<BaseLevelController> {
public:
    /// Only the first call counts.
    void Init();

    /// May be asked before the scene has started.
    int GetLevel();

private:
    UnlockLogic<int> _unlockLogic;
};

}  // namespace game
