#pragma once

#include <cstdint>

namespace engine {

/// The frame clock and the wall clock. All times are seconds.
class Time {
public:
    static constexpr float PhysicsStep = 1.0f / 60;
    static constexpr double LongestFrame = 0.1;

    /// The length of this frame, multiplied by the time scale as it was when the frame began.
    static float Delta();
    static float UnscaledDelta();

    /// Scaled time since the launch.
    static double Now();
    static double UnscaledNow();

    /// Whether `Now`, or `UnscaledNow`, has come to `moment`. It forgives the rounding of summed frames.
    static bool HasReached(double moment, bool unscaled);

    /// The number of frames begun.
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    /// The wall clock, since 1970-01-01 UTC.
    static double UnixNow();

    // For whoever drives the frames.

    static void BeginFrame(double realSeconds);

    /// Takes one physics step out of the scaled time gathered so far, if there is enough.
    static bool TakePhysicsStep();

    /// How far the present lies between the last physics step and the next, in [0, 1].
    static float PhysicsStepFraction();

    /// Detaches the wall clock from the machine's: it reads `unixSeconds` now, and advances with unscaled time.
    static void SetUnixNow(double unixSeconds);
};

}  // namespace engine
