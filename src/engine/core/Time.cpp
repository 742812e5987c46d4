/*
 * Keeps one clock per launch, which `BeginFrame` advances and the other methods read. Each frame
 * adds its length to an unscaled total and, multiplied by the scale, to a scaled one. Scaled time
 * also gathers in `unstepped`, from which `TakePhysicsStep` withdraws fixed steps; what remains
 * gives `PhysicsStepFraction`.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Launch.h"

namespace engine {
namespace {

constexpr double ExactPhysicsStep = 1.0 / 60;
// Seconds of shortfall to forgive: sixty summed frames of 1/60 may come to slightly less than 1.
constexpr double Rounding = 1e-5;

struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;  ///< Scaled time that no physics step has taken yet.
    float scale = 1;
    std::int64_t frame = 0;
    std::optional<double> unixAtLaunch;
};

}  // namespace

float Time::Delta() {
    return static_cast<float>(PerLaunch<Clock>().delta);
}

float Time::UnscaledDelta() {
    return static_cast<float>(PerLaunch<Clock>().unscaledDelta);
}

double Time::Now() {
    return PerLaunch<Clock>().now;
}

double Time::UnscaledNow() {
    return PerLaunch<Clock>().unscaledNow;
}

bool Time::HasReached(double moment, bool unscaled) {
    return (unscaled ? UnscaledNow() : Now()) + Rounding >= moment;
}

std::int64_t Time::Frame() {
    return PerLaunch<Clock>().frame;
}

float Time::Scale() {
    return PerLaunch<Clock>().scale;
}

void Time::SetScale(float scale) {
    // Zero stops scaled time; a negative scale would make it run backwards.
    PerLaunch<Clock>().scale = std::max(scale, 0.0f);
}

double Time::UnixNow() {
    const Clock& clock = PerLaunch<Clock>();
    if (clock.unixAtLaunch) return *clock.unixAtLaunch + clock.unscaledNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::BeginFrame(double realSeconds) {
    Clock& clock = PerLaunch<Clock>();
    // A stall of 2 seconds counts as 0.1, which at scale 1 is six physics steps, not 120.
    clock.unscaledDelta = std::clamp(realSeconds, 0.0, LongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    ++clock.frame;
}

bool Time::TakePhysicsStep() {
    Clock& clock = PerLaunch<Clock>();
    if (clock.unstepped + Rounding < ExactPhysicsStep) return false;
    // This may leave a remainder just below zero, which `PhysicsStepFraction` clamps.
    clock.unstepped -= ExactPhysicsStep;
    return true;
}

float Time::PhysicsStepFraction() {
    return static_cast<float>(std::clamp(PerLaunch<Clock>().unstepped / ExactPhysicsStep, 0.0, 1.0));
}

void Time::SetUnixNow(double unixSeconds) {
    Clock& clock = PerLaunch<Clock>();
    clock.unixAtLaunch = unixSeconds - clock.unscaledNow;
}

}  // namespace engine
