/*
 * Steps values over time on behalf of objects. The factories all go through Value, which adds a
 * shared TweenState to a per-launch list and returns a handle that holds it weakly, so calls on a
 * tween that has left the list do nothing. UpdateAll advances the states, then drops those that
 * have ended or lost their object. Cancelling only sets a flag, so the list stays whole while it
 * is being walked.
 */
#include "engine/scene/Tween.h"

#include <vector>

#include "engine/core/Launch.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

struct TweenState {
    enum class Repeat { Once, Loop, PingPong };

    bool IsAlive() const { return !ended && object; }

    // The share of the way from `from` to `to`, before the curve. With 2 seconds and 2.5 elapsed,
    // passes is 1.25: Loop gives 0.25, and PingPong, on its way back, 0.75.
    float Progress() const {
        const double passes = seconds > 0 ? elapsed / seconds : 1;
        if (repeat == Repeat::Loop) return static_cast<float>(std::fmod(passes, 1));
        if (repeat == Repeat::PingPong) return static_cast<float>(1 - std::abs(std::fmod(passes, 2) - 1));
        return static_cast<float>(passes);
    }

    void Advance() {
        // Added-up deltas can fall just short of the full time, which would cost one more frame.
        constexpr double rounding = 1e-5;
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        const bool last = repeat == Repeat::Once && elapsed + rounding >= seconds;
        // The last step uses exactly 1, so an overshooting frame does not carry the value past its
        // end.
        if (step) step(Lerp(from, to, curve(last ? 1 : Progress())));
        // The step may itself have cancelled the tween; `ended` is then already true and `then` is
        // not run.
        if (last && !std::exchange(ended, true) && then) then();
    }

    // Value fills the fields down to firstFrame by position, so their order matters.
    Ref<Object> object;
    float from = 0;
    float to = 1;
    float seconds = 0;
    std::function<void(float)> step;
    std::int64_t firstFrame = 0;

    Action then;
    Curve curve;
    Repeat repeat = Repeat::Once;
    bool unscaled = false;
    double elapsed = 0;
    bool ended = false;
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
    // The step may hold the object by reference, as UpdateAll advances only tweens whose object is
    // alive.
    return Value(object, 0, 1, seconds,
                 [&object, from = object.Position(), to](float t) { object.SetPosition(glm::mix(from, to, t)); });
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float seconds) {
    return Value(object, 0, 1, seconds, [&object, from = object.LocalPosition(), to](float t) {
        object.SetLocalPosition(glm::mix(from, to, t));
    });
}

Tween Tween::Scale(Object& object, Vec3 to, float seconds) {
    return Value(object, 0, 1, seconds,
                 [&object, from = object.LocalScale(), to](float t) { object.SetLocalScale(glm::mix(from, to, t)); });
}

Tween Tween::Rotate(Object& object, Vec3 axis, float degrees, float seconds) {
    return Value(object, 0, degrees, seconds, [&object, from = object.LocalRotation(), axis](float angle) {
        // Each step turns afresh from the starting rotation, so rounding does not build up.
        object.SetLocalRotation(from * AngleAxis(angle, axis));
    });
}

Tween Tween::Value(Object& object, float from, float to, float seconds, std::function<void(float)> step) {
    return Tween(PerLaunch<Tweens>().running.emplace_back(
        std::make_shared<TweenState>(TweenState{object, from, to, seconds, std::move(step), Time::Frame() + 1})));
}

Tween Tween::Delay(Object& object, float seconds, Action call) {
    return Value(object, 0, 1, seconds, nullptr).Then(std::move(call));
}

void Tween::CancelAll(const Object& object) {
    for (const auto& tween : PerLaunch<Tweens>().running) {
        if (tween->object == &object) tween->ended = true;
    }
}

void Tween::UpdateAll() {
    auto& running = PerLaunch<Tweens>().running;
    // By index, as a callback may start a tween.
    for (std::size_t index = 0; index < running.size(); ++index) {
        // The state is held by pointer, so this reference outlasts a growth of the list.
        TweenState& tween = *running[index];
        if (!tween.IsAlive() || Time::Frame() < tween.firstFrame) continue;
        if (!Guarded(tween.object.Get(), [&] { tween.Advance(); })) tween.ended = true;
    }
    std::erase_if(running, [](const auto& tween) { return !tween->IsAlive(); });
}

Tween Tween::Eased(Curve curve) const {
    if (const auto state = _state.lock()) state->curve = std::move(curve);
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto state = _state.lock()) state->unscaled = true;
    return *this;
}

Tween Tween::Loop() const {
    if (const auto state = _state.lock()) state->repeat = TweenState::Repeat::Loop;
    return *this;
}

Tween Tween::PingPong() const {
    if (const auto state = _state.lock()) state->repeat = TweenState::Repeat::PingPong;
    return *this;
}

Tween Tween::Then(Action call) const {
    if (const auto state = _state.lock()) state->then = std::move(call);
    return *this;
}

void Tween::SetTarget(float target) const {
    // With `from` at 0, changing 90 to 180 halfway makes a linear value jump from 45 to 90.
    if (const auto state = _state.lock()) state->to = target;
}

void Tween::Cancel() const {
    if (const auto state = _state.lock()) state->ended = true;
}

}  // namespace engine
