#pragma once

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

/// The growing pause between failed loads of one kind of ad: 2, 4, 8 and so on up to 64 scaled seconds.
class AdLoadRetry {
public:
    /// Counts a failure and calls `load` after the pause. The ads controller times it, so a scene switch does not end
    /// it.
    void Schedule(Action load);
    void Reset() { _retryAttempt = 0; }

private:
    int _retryAttempt = 0;
};

}  // namespace game
