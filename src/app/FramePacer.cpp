#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace app {

double FramePacer::AwaitFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastBegan, now)).count();
}

}  // namespace app
