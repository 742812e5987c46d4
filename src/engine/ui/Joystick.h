#pragma once

#include <optional>

#include "engine/ui/TouchHandler.h"

namespace engine {

/// A stick that appears under a finger put down anywhere on its rectangle, and is hidden when the finger lifts.
class Joystick final : public TouchHandler {
public:
    void Describe(Fields& fields) override;

    /// Each is in [-1, 1], and together they are no longer than 1.
    float Horizontal() const { return _deflection.x; }
    float Vertical() const { return _deflection.y; }

    /// Puts the knob back in the centre. A finger that is still down steers again as soon as it moves.
    void Clear() { Deflect({}); }

    /// A pixel at which it would take a touch, if it is not wholly covered.
    std::optional<Vec2> FindFreePoint() const;

    /// How many pixels a finger must move from where it came down to give that deflection.
    Vec2 DragFor(Vec2 deflection) const { return deflection * _reach * Owner().WorldScale().x; }

protected:
    void OnCreate() override { Release(); }
    void OnTouchBegin(Vec2 point) override;
    void OnTouchMove(Vec2 point) override;
    void OnTouchEnd(bool /*isTap*/) override { Release(); }
    void OnTouchCancel() override { Release(); }

private:
    void Deflect(Vec2 deflection);
    void Release();

    Ref<Object> _base;
    Ref<Object> _knob;
    float _reach = 130;  ///< Units from the centre to full deflection.

    Vec2 _centre;  ///< In the object's own space.
    Vec2 _deflection;
};

}  // namespace engine
