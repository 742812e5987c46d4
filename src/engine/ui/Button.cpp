/*
 * Turns touches into a pressed state and a click, and shows that state through the influence
 * passed on to painting. The touch handlers set the state through SetPressed, which notes when the
 * button will be fully up again. Depth works the animation out from that time on each call, so no
 * per-frame update is needed.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

constexpr float RiseSeconds = 0.1f;
constexpr float PressedZoom = 0.94f;
constexpr Colour PressedTint{0.88f, 0.88f, 0.9f};
constexpr Colour DisabledTint{0.62f, 0.62f, 0.66f};

}  // namespace

REGISTER_KIND(Button, .needs = "RectTransform");

void Button::Describe(Fields& fields) {
    fields.Add("interactable", _interactable);
    fields.Add("feedback", _feedback);
}

void Button::Exert(Influence& influence) const {
    if (!_feedback) return;
    if (!_interactable || !influence.interactable) {
        // Being disabled, here or from above, wins over being pressed: the two tints never add up.
        influence.tint = influence.tint * DisabledTint;
    } else if (const float depth = Depth(); depth > 0) {
        influence.tint = influence.tint * Lerp(Colour{}, PressedTint, depth);
        influence.ZoomAbout(Rectangle().WorldCentre(), Lerp(1.0f, PressedZoom, depth));
    }
}

void Button::OnTouchBegin(Vec2 /*point*/) {
    SetPressed(true);
}

void Button::OnTouchMove(Vec2 point) {
    SetPressed(Rectangle().ContainsScreenPoint(point));
}

void Button::OnTouchEnd(bool isTap) {
    SetPressed(false);
    if (isTap && _interactable) Clicked.Raise();
}

void Button::SetPressed(bool pressed) {
    // Only the change from pressed to released starts the rise, so a finger moving about outside
    // does not restart it.
    if (_pressed && !pressed) _raisedAt = Time::UnscaledNow() + RiseSeconds;
    _pressed = pressed;
}

float Button::Depth() const {
    // 0.05 seconds after release, 0.05 / 0.1 gives a depth of 0.5, and so a zoom of 0.97.
    return _pressed ? 1 : Clamp01(static_cast<float>(_raisedAt - Time::UnscaledNow()) / RiseSeconds);
}

}  // namespace engine
