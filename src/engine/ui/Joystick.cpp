/*
 * Turns a finger's drag into a deflection. The touch's start becomes the centre, kept in the
 * joystick's own space so that drags are measured in units, not pixels. Later moves go through
 * Deflect, which stores the value and moves the knob with it, and Release resets both.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_KIND(Joystick, .needs = "RectTransform");

void Joystick::Describe(Fields& fields) {
    fields.Require("base", _base);
    fields.Require("knob", _knob);
    fields.Add("reach", _reach);
    // Release switches the base off, which would take a joystick inside it along.
    fields.Check("base", !_base || !Owner().IsWithin(*_base), "must not contain the joystick");
    fields.Check("knob", !_base || !_knob || _knob->Parent() == _base.Get(), "must be a child of the base");
    fields.Check("reach", _reach > 0, "must be above 0");
}

std::optional<Vec2> Joystick::FindFreePoint() const {
    const Rect area = Rectangle().ScreenRect();
    for (const float y : {0.3f, 0.5f, 0.15f, 0.7f, 0.85f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (Ui::TouchTarget(point) == &Owner()) return point;
        }
    }
    return std::nullopt;
}

void Joystick::OnTouchBegin(Vec2 point) {
    _centre = Owner().ToLocal({point, 0});
    _base->SetPosition({point, 0});
    _base->SetActive(true);
}

void Joystick::OnTouchMove(Vec2 point) {
    const Vec2 drag = (Vec2(Owner().ToLocal({point, 0})) - _centre) / _reach;
    // Longer drags are cut to length 1 and shorter ones kept: (1.2, 1.6) becomes (0.6, 0.8). The
    // floor of 1 also avoids dividing by zero.
    Deflect(drag / std::max(glm::length(drag), 1.0f));
}

void Joystick::Deflect(Vec2 deflection) {
    _deflection = deflection;
    if (_knob) _knob->SetLocalPosition({deflection * _reach, 0});
}

void Joystick::Release() {
    Clear();
    if (_base) _base->SetActive(false);
}

}  // namespace engine
