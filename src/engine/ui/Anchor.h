// Where a rectangle sits in its parent, and how far it keeps from the edges.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Fields;
class Reader;
struct Value;
template <class T>
struct Codec;

/// Two corners, as fractions of the parent from its lower left. On an axis where they differ, the rectangle stretches.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    Vec2 Middle() const { return (min + max) * 0.5f; }
    void Describe(Fields& fields);
};

/// A distance from each edge.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    void Describe(Fields& fields);
};

/// A name such as `top-left`, or `{ min, max }`.
template <>
struct Codec<Anchor> {
    static bool Read(Anchor& field, const Value& value, Reader& reader);
};

/// One number, `[sides, top and bottom]`, or any of `{ left, bottom, right, top }`.
template <>
struct Codec<Insets> {
    static bool Read(Insets& field, const Value& value, Reader& reader);
};

}  // namespace engine
