#pragma once

#include <optional>
#include <vector>

#include "engine/render/Geometry.h"

namespace engine {

class Fields;

enum class ShapeKind {
    None,
    Box,
    Sphere,
    Hemisphere,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Disc,
    Plane,
    Prism,
    Wedge,
    Star,
    Arrow,
    Blade,
    Lathe,
    Rock,
    Crystal,
};

/// A solid as content describes it, centred on its object's origin.
struct Shape {
    void Describe(Fields& fields);

    /// Whether it lies in the horizontal plane, with no thickness.
    bool IsFlat() const { return kind == ShapeKind::Disc || kind == ShapeKind::Plane; }

    Fit GetFit() const;

    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1};
    std::optional<float> round;  ///< The radius of its edges.
    std::optional<float> taper;
    float hole = 0;   ///< A disc's inner radius over its outer.
    float arc = 360;  ///< Degrees of a disc or torus, centred on forward.
    int sides = 0;    ///< Flat sides of a cylinder or cone; 0 is round.
    int variant = 0;  ///< Which rock.
    std::vector<Vec2> outline;
    std::vector<Vec2> profile;
    bool smooth = false;  ///< Curve the corners of the outline or profile.
};

}  // namespace engine
