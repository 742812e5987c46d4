#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that paints: after its parents and its earlier siblings, and in the order written on one object.
class Graphic : public Widget {
public:
    /// `colour` and `blocksTouches`.
    void Describe(Fields& fields) override;

    engine::Colour Colour() const { return _colour; }
    void SetColour(engine::Colour colour) { _colour = colour; }
    void SetAlpha(float alpha) { _colour.a = alpha; }

    bool BlocksTouches() const override { return _blocksTouches; }

    void Draw(const Paint& paint, DrawList& list) const override = 0;

protected:
    engine::Colour _colour;
    bool _blocksTouches = false;
};

}  // namespace engine
