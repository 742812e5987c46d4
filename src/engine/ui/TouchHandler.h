#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that answers touches on its rectangle, and on whatever under it blocks them. It follows one finger at a
/// time, from `OnTouchBegin` to either `OnTouchEnd` or `OnTouchCancel`. Points are screen pixels.
class TouchHandler : public Widget {
public:
    bool BlocksTouches() const override { return true; }
    bool IsTouched() const { return _finger.has_value(); }

protected:
    virtual void OnTouchBegin(Vec2 /*point*/) {}
    virtual void OnTouchMove(Vec2 /*point*/) {}
    /// `isTap` when the finger lifted where this handler would take a new touch.
    virtual void OnTouchEnd(bool /*isTap*/) {}
    /// The touch was taken over or lost, or the handler switched off.
    virtual void OnTouchCancel() {}

    /// Whether it takes over from a handler under it a touch that has come `drag` pixels from where it began.
    virtual bool TakesOver(Vec2 /*drag*/) const { return false; }

    /// Cancels the touch. An override must call it.
    void OnDisable() override { Cancel(); }

private:
    friend class TouchRouter;

    void Cancel() {
        if (!_finger) return;
        _finger.reset();
        OnTouchCancel();
    }

    std::optional<int> _finger;
};

}  // namespace engine
