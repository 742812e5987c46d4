#pragma once

#include <functional>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
struct TweenState;

/// A change over time that belongs to an object: it goes on while the object is switched off, and dies with it.
///
/// It starts from the value at the time of the call, takes its first step in the next frame, and is linear and on
/// scaled time unless told otherwise. This class is a handle; dropping it does not stop the tween.
///
///     Tween::Scale(panel, Vec3(1), 0.25f).Eased(Ease::OutBack).Unscaled().Then([this] { OnShowEnd(); });
class Tween {
public:
    static Tween Move(Object& object, Vec3 to, float seconds);
    static Tween MoveLocal(Object& object, Vec3 to, float seconds);
    static Tween Scale(Object& object, Vec3 to, float seconds);
    /// Turns about an axis of the object's own space.
    static Tween Rotate(Object& object, Vec3 axis, float degrees, float seconds);
    static Tween Value(Object& object, float from, float to, float seconds, std::function<void(float)> step);
    static Tween Delay(Object& object, float seconds, Action call);

    static void CancelAll(const Object& object);

    /// Steps every tween; once a frame.
    static void UpdateAll();

    Tween() = default;

    Tween Eased(Curve curve) const;
    Tween Unscaled() const;
    /// Starts over from the first value each time it ends, for ever.
    Tween Loop() const;
    /// Runs there and back, for ever.
    Tween PingPong() const;
    /// Runs `call` when the tween has ended by itself.
    Tween Then(Action call) const;

    /// Changes the angle of a rotation, or the end of a value, while it runs.
    void SetTarget(float target) const;

    /// Leaves the value where it is.
    void Cancel() const;

private:
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    std::weak_ptr<TweenState> _state;
};

}  // namespace engine
