#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

/// What the shadow map shows: the camera's view as far as its shadow distance, seen from the sun. It moves in whole
/// texels and changes size in steps, so that the edges of shadows stand still while the camera moves.
struct SunView {
    /// `direction` is the way the light travels, and `resolution` the map's side in texels.
    SunView(const Camera& camera, Vec3 direction, int resolution);

    Vec3 direction;
    Mat4 worldToClip;
    float texelSize;  ///< The longer side of a texel, in world units.
};

}  // namespace engine
