/*
 * Gives flat things in the world their bounds, facing and depth handling, and leaves shape and
 * painting to Area and Paint.
 */
#include "engine/text/WorldGraphic.h"

#include "engine/content/Fields.h"

namespace engine {

void WorldGraphic::Describe(Fields& fields) {
    fields.Add("colour", _colour);
    fields.Add("faceCamera", _faceCamera);
    fields.Add("onTop", _onTop);
    fields.Add("sortingOrder", _sortingOrder);
}

std::optional<BoundingSphere> WorldGraphic::Bounds() const {
    const Rect area = Area();
    if (area.IsEmpty() || _colour.a <= 0) return std::nullopt;
    const Mat4& matrix = Owner().Matrix();
    const Vec2 scale(glm::length(matrix[0]), glm::length(matrix[1]));
    // Reaches the corner farthest from the object's origin, so the sphere holds however the object
    // turns, towards the camera too.
    return BoundingSphere{Position(), glm::length(glm::max(-area.min, area.max) * scale)};
}

void WorldGraphic::Draw(const Viewpoint& viewpoint, DrawList& list) const {
    Mat4 matrix = Owner().Matrix();
    if (_faceCamera) {
        // The lengths carry the object's scale through the turn.
        matrix[0] = Vec4(viewpoint.right * glm::length(matrix[0]), 0);
        matrix[1] = Vec4(viewpoint.up * glm::length(matrix[1]), 0);
    }
    list.SetDepthTest(!_onTop);
    Paint(list, matrix);
    // Restored for whatever the list draws next.
    list.SetDepthTest(true);
}

}  // namespace engine
