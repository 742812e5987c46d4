#pragma once

namespace engine {

/// How an agent walks. Distances are in units, times in seconds.
struct Gait {
    float speed = 3.5f;
    float acceleration = 30;
    float radius = 0.5f;
    float stoppingDistance = 0;
    int avoidancePriority = 50;  ///< A lower number is more important.
};

}  // namespace engine
