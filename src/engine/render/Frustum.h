#pragma once

#include <array>

#include "engine/render/Drawable.h"

namespace engine {

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May be true of a sphere just outside a corner; never of one whose place is not a number.
    bool Touches(const BoundingSphere& sphere) const { return TouchesPath(sphere, {}); }

    /// The same for a sphere anywhere on its way along `path`.
    bool TouchesPath(const BoundingSphere& sphere, Vec3 path) const;

private:
    std::array<Vec4, 6> _planes;  ///< Unit normals pointing inward, and offsets.
};

}  // namespace engine
