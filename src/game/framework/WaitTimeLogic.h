#pragma once

#include "engine/core/Event.h"
#include "game/framework/IGetProgress.h"
#include "game/framework/Prelude.h"

namespace game {

/// A countdown that its owner advances. Running out clears its length too, so set the length before each `Start`.
class WaitTimeLogic : public IGetProgress {
public:
    float MaxWaitTime() const { return _maxWaitTime; }
    float CurrentWaitTime() const { return _currentWaitTime; }
    bool IsWait() const { return _isWait; }

    void SetMaxWaitTime(float maxWaitTime) { _maxWaitTime = maxWaitTime; }

    /// Goes on from the time already counted.
    void Start() { _isWait = true; }

    /// Sets the length and starts. Time already counted stays.
    void Start(float maxWaitTime);

    /// The next `TryUpdateWait` ends it, whatever its delta.
    void StartAndCompleteNextFrame();

    /// Pauses it: both times stay.
    void End() { _isWait = false; }
    void Clear();

    /// Counts `delta` seconds and calls `isWaitEnded` if that runs it out. True if it was running, even on that call.
    bool TryUpdateWait(float delta, const Action& isWaitEnded = {});

    /// 0 while it is not running.
    float GetProgress() const override;

private:
    float _maxWaitTime = 0;
    float _currentWaitTime = 0;
    bool _isWait = false;
};

}  // namespace game
