#pragma once

#include "engine/ui/TouchHandler.h"

namespace engine {

/// A rectangle that can be tapped. Held down, it is painted smaller and darker, but its transform is left alone.
class Button final : public TouchHandler {
public:
    Event<> Clicked;

    void Describe(Fields& fields) override;
    void Exert(Influence& influence) const override;

    /// One that is not is painted dim, and still blocks touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

protected:
    void OnTouchBegin(Vec2 point) override;
    void OnTouchMove(Vec2 point) override;
    void OnTouchEnd(bool isTap) override;
    void OnTouchCancel() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);
    /// 1 while pressed, falling to 0 soon after.
    float Depth() const;

    bool _interactable = true;
    bool _feedback = true;

    bool _pressed = false;
    double _raisedAt = 0;  ///< The unscaled time at which it is all the way up again.
};

}  // namespace engine
