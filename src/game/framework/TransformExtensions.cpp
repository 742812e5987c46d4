/*
 * Turns objects on the spot towards a point, and switches whole lists of objects on or off.
 */
#include "game/framework/TransformExtensions.h"

namespace game {

std::optional<Quat> TransformExtensions::TryGetTargetRotation(const Object& transform, Vec3 point) {
    const Vec3 direction = Flat(Normalised(point - transform.Position()));
    // Normalising came before flattening, so this measures how steep the direction is and not how
    // near the point lies. Below a flat length of 0.00001 there is no heading to take.
    if (SqrLength(direction) < 1e-10f) return std::nullopt;
    return LookRotation(direction);
}

void TransformExtensions::FaceToPoint(Object& transform, Vec3 point) {
    // With no heading, the object keeps the rotation it has.
    if (const std::optional<Quat> rotation = TryGetTargetRotation(transform, point)) transform.SetRotation(*rotation);
}

void TransformExtensions::SetActive(const std::vector<Ref<Object>>& objects, bool isActive) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace game
