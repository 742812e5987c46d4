#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades its object and everything under it, and decides whether they meet touches.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Exert(Influence& influence) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When off, touches pass through to what lies beneath.
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    /// When off, touches are still blocked but nothing answers them.
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    float _alpha = 1;
    bool _blocksTouches = true;
    bool _interactable = true;
};

}  // namespace engine
