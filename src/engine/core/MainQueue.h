#pragma once

#include "engine/core/Event.h"

namespace engine {

/// Callbacks from outside the scene, such as the services' reports. They run near the start of a frame, before touches.
class MainQueue {
public:
    /// Runs `call` in the first later frame by which `delay` unscaled seconds have passed, in the order posted.
    static void Post(Action call, float delay = 0);

    static void RunDue();
};

}  // namespace engine
