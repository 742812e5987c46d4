#pragma once

#include <chrono>

namespace app {

/// Holds a loop to a frame rate by sleeping, whether or not the display does so too.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    double AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastBegan = Clock::now();
    Clock::time_point _due = _lastBegan;
};

}  // namespace app
