// What is handed down the tree of a canvas as it is painted or searched for a touch.
#pragma once

#include <optional>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace engine {

/// The upright rectangle round `rect` once `matrix` has moved it.
Rect Enclosing(const Mat4& matrix, const Rect& rect);

/// How one widget is to be painted.
struct Paint {
    Mat4 matrix;  ///< From the object's space to the draw list's. Use it in place of the object's own.
    Colour tint;  ///< Multiplies every colour, outlines and inline sprites too. Its alpha is that of the groups above.
    float pixel = 1;              ///< The size of a screen pixel in the draw list's space.
    std::optional<Rect> visible;  ///< On the screen, the part that is not clipped away.

    /// False when nothing of a rectangle in the object's space would be seen.
    bool Shows(const Rect& rect) const { return !visible || !Enclosing(matrix, rect).Intersection(*visible).IsEmpty(); }

    /// The size of a screen pixel in the object's space.
    float LocalPixel() const;
};

/// What groups, clips and buttons do to their own object and to everything under it.
struct Influence {
    Colour tint;
    std::optional<Rect> clip;  ///< Screen pixels.
    float zoom = 1;            ///< With `shift`, changes how things are painted but not where they are.
    Vec3 shift;
    bool blocksTouches = true;
    bool interactable = true;

    void ClipTo(const Rect& rect) { clip = clip ? clip->Intersection(rect) : rect; }
    void ZoomAbout(Vec3 worldPoint, float factor);

    /// An object's matrix as it is painted.
    Mat4 Zoomed(const Mat4& matrix) const;
};

}  // namespace engine
