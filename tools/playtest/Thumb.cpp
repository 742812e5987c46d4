/*
 * Turns joystick deflections into one continuous touch on the phone: began, moved, ended. The
 * starting point is kept as the centre for every later drag.
 */
#include "playtest/Thumb.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "playtest/Phone.h"

namespace playtest {

using engine::TouchPhase;

Thumb::Thumb(Phone& phone) : _phone(phone) {
    for (engine::Joystick* joystick : engine::World::Current().FindAll<engine::Joystick>()) {
        // A joystick without a free point is passed over for the next.
        if (const std::optional<engine::Vec2> point = joystick->FindFreePoint()) {
            _joystick = joystick;
            _centre = _point = *point;
            _phone.Touch(TouchPhase::Began, _point);
            return;
        }
    }
    throw std::runtime_error("no joystick would take a touch");
}

void Thumb::Deflect(engine::Vec2 deflection) {
    // The drag is added to the centre, not to the last point, so repeating a deflection holds the
    // thumb still instead of pushing it further. With no joystick to ask, the last point is used
    // again.
    if (_joystick) _point = _centre + _joystick->DragFor(deflection);
    _phone.Touch(TouchPhase::Moved, _point);
}

void Thumb::Lift() {
    _phone.Touch(TouchPhase::Ended, _point);
}

}  // namespace playtest
