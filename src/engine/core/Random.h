#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A stream of random numbers that is the same for one seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Bits();

    /// Uniform in [0, 1], both ends included.
    float Value();

    /// Uniform in [min, max].
    float Range(float min, float max);

    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The stream that play draws from.
RandomStream& Random();

/// The stream for what is only seen or heard, so that adding a spark does not change the course of a fight.
RandomStream& CosmeticRandom();

/// Restarts both streams.
void SeedRandom(std::uint64_t seed);

}  // namespace engine
