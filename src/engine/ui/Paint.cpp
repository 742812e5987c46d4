/*
 * Finds the upright bounds and pixel scale of painted rectangles, and combines zooms about
 * different points into one scale and shift.
 */
#include "engine/ui/Paint.h"

namespace engine {

Rect Enclosing(const Mat4& matrix, const Rect& rect) {
    const Vec2 centre = matrix * Vec4(rect.Centre(), 0, 1);
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Size().x + glm::abs(Vec2(matrix[1])) * rect.Size().y) * 0.5f;
    return {centre - half, centre + half};
}

float Paint::LocalPixel() const {
    const float scale = (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1]))) / 2;
    return pixel / std::max(scale, 1e-6f);
}

void Influence::ZoomAbout(Vec3 worldPoint, float factor) {
    // Needs the zoom from before this call to keep `worldPoint` where it is painted: for 10, zoom
    // 1 and factor 2, the shift is -10, and 10 * 2 - 10 is 10 again.
    shift += worldPoint * (1 - factor) * zoom;
    zoom *= factor;
}

Mat4 Influence::Zoomed(const Mat4& matrix) const {
    return {matrix[0] * zoom, matrix[1] * zoom, matrix[2] * zoom, Vec4(Vec3(matrix[3]) * zoom + shift, 1)};
}

}  // namespace engine
