#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// Triangles as the renderer takes them, clockwise seen from outside. It must not change once it has been drawn.
struct Geometry : Tracked {
    /// A vertex lies at `position + inset * rounding`, so that one geometry serves edges of every roundness.
    struct Vertex {
        Vec3 position;
        Vec3 inset;
        Vec3 normal;  ///< As it is when the rounding is equal along all axes.
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What turns a geometry that fills the cube from -1 to 1 into one particular solid. The defaults change nothing.
struct Fit {
    Vec3 halfSize{1};
    Vec3 rounding{1};  ///< In fractions of `halfSize`; never 0.
    float taper = 1;   ///< The width at the top over that at the bottom.

    float reach = 0;        ///< The radius of a sphere round the origin that holds the solid.
    float curveRadius = 0;  ///< Of its widest curve, which decides how many triangles it needs.
};

}  // namespace engine
