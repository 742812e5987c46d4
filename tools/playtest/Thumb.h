#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Joystick;
}

namespace playtest {

class Phone;

/// A finger on the on-screen joystick. Each call runs one frame.
class Thumb {
public:
    /// Puts it down. Throws when no joystick would take the touch.
    explicit Thumb(Phone& phone);

    /// x is right and y is up, each in [-1, 1].
    void Deflect(engine::Vec2 deflection);
    void Lift();

private:
    Phone& _phone;
    engine::Ref<engine::Joystick> _joystick;
    engine::Vec2 _centre;
    engine::Vec2 _point;
};

}  // namespace playtest
