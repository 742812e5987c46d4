#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Shape.h"

namespace engine {

/// The triangles of all shapes that differ only in their `Fit`, at several levels of detail. They are drawn together.
class Form {
public:
    /// Lives for the launch.
    static const Form& Of(const Shape& shape);

    explicit Form(Shape shape);

    /// The coarsest geometry that gives a full circle about that many segments.
    const Geometry& Detail(float segments) const;

    /// A fine geometry, with enough vertices along its length to be bent.
    std::unique_ptr<Geometry> Pliable() const;

private:
    Shape _shape;
    std::vector<int> _levels;                                    ///< Segments to the circle, rising.
    mutable std::vector<std::unique_ptr<Geometry>> _geometries;  ///< By level; each made when first asked for.
};

}  // namespace engine
