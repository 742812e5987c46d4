/*
 * Tests moving spheres against six inward planes taken from the rows of a clip matrix.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = side % 2 ? rows[3] - rows[side / 2] : rows[3] + rows[side / 2];
        // With normals of unit length, plane distances can be compared with a radius.
        _planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::TouchesPath(const BoundingSphere& sphere, Vec3 path) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        // Only movement inwards can help a sphere that starts outside.
        return glm::dot(inward, sphere.centre) + plane.w + std::max(0.0f, glm::dot(inward, path)) >= -sphere.radius;
    });
}

}  // namespace engine
