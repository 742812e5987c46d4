#pragma once

#include <optional>

#include "engine/ui/Image.h"

namespace engine {

/// An image painted from a few figures instead of a sprite: a rounded box, a capsule, a disc or a ring, smooth at any
/// scale. Its shades follow from its one colour. A fill along a line shortens the shape, which keeps its rounded ends.
class Panel final : public Image {
public:
    Panel() { _blocksTouches = true; }

    void Describe(Fields& fields) override;
    void Draw(const Paint& paint, DrawList& list) const override;

private:
    class Contours;
    struct Shape;

    Shape FilledShape() const;
    void AddShadow(Contours& contours, const Shape& shape) const;
    void AddBody(Contours& contours, const Shape& shape, float pixel) const;

    float _radius = 0;
    float _border = 0;
    std::optional<engine::Colour> _borderColour;
    std::optional<engine::Colour> _lipColour;
    float _gradient = 0;  ///< How much lighter the top is.
    float _lip = 0;       ///< The height of the darker band along the bottom.
    float _shadow = 0;    ///< How far the shadow spreads.
    float _ring = 0;      ///< When given, the face is only a band this wide.
};

}  // namespace engine
