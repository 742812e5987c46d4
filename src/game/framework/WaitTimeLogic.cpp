/*
 * Counts time up towards a set length, and on reaching it resets itself and then calls back.
 */
#include "game/framework/WaitTimeLogic.h"

namespace game {

void WaitTimeLogic::Start(float maxWaitTime) {
    SetMaxWaitTime(maxWaitTime);
    Start();
}

void WaitTimeLogic::StartAndCompleteNextFrame() {
    _currentWaitTime = 1;
    // Start keeps the time already counted, so the wait stands at 1 of 1 and even a delta of 0
    // completes it.
    Start(1);
}

void WaitTimeLogic::Clear() {
    _maxWaitTime = 0;
    _currentWaitTime = 0;
    _isWait = false;
}

bool WaitTimeLogic::TryUpdateWait(float delta, const Action& isWaitEnded) {
    if (!_isWait) return false;
    _currentWaitTime += delta;
    if (_maxWaitTime <= _currentWaitTime) {
        // Clearing comes before the callback, so that the callback can start a new wait without
        // having it wiped here.
        Clear();
        if (isWaitEnded) isWaitEnded();
    }
    return true;
}

float WaitTimeLogic::GetProgress() const {
    return _isWait && _maxWaitTime > 0 ? _currentWaitTime / _maxWaitTime : 0;
}

}  // namespace game
