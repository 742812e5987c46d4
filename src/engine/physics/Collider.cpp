/*
 * Turns each shape's sizes and its object's matrix into a volume in the world, and keeps the
 * `ColliderSpace` informed while the collider runs. Enabling takes a slot there, and moves and
 * setters only mark that slot, so the volume is worked out again when the space next needs it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderSpace.h"
#include "engine/scene/SceneFields.h"

namespace engine {

REGISTER_KIND(SphereCollider);
REGISTER_KIND(CapsuleCollider);
REGISTER_KIND(BoxCollider);

void Collider::Describe(Fields& fields) {
    fields.Add("centre", _centre);
    fields.Add("layer", _layer);
    fields.Add("trigger", _trigger);
    fields.Add("fixed", _fixed);
}

void Collider::OnEnable() {
    WatchMoves();
    _slot = ColliderSpace::Current().Add(*this);
}

void Collider::OnDisable() {
    ColliderSpace::Current().Remove(_slot);
}

void Collider::OnMoved() {
    // The slot is its own only while it runs: once given up, the number may pass to another
    // collider.
    if (IsRunning()) ColliderSpace::Current().MarkMoved(_slot);
}

void Collider::SetLayer(PhysicsLayer layer) {
    if (layer.index == _layer.index) return;
    // The layer must change first, as `Regroup` reads it from the collider to find the new group.
    _layer = layer;
    if (IsRunning()) ColliderSpace::Current().Regroup(_slot);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    // While it runs, the space keeps its volume, and reads it again only once it has moved.
    if (IsRunning()) return ColliderSpace::Current().VolumeOf(_slot).ClosestPoint(point);
    return WorldVolume().ClosestPoint(point);
}

Vec3 Collider::Stretch() const {
    const Mat4& matrix = Owner().Matrix();
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", _radius);
    fields.Check("radius", _radius >= 0, "must not be negative");
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 stretch = Stretch();
    // A sphere stays round, so the largest stretch counts: radius 0.5 under a stretch of 1, 2, 1
    // becomes 1.
    return Volume::Round(WorldCentre(), _radius * std::max({stretch.x, stretch.y, stretch.z}));
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    // A new radius does not move the object, so without this the space would keep the old volume.
    OnMoved();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", _radius);
    fields.Check("radius", _radius >= 0, "must not be negative");
    fields.Add("height", _height);
    fields.Check("height", _height >= 0, "must not be negative");
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 stretch = Stretch();
    const float radius = _radius * std::max(stretch.x, stretch.z);
    // The height includes the round ends, so height 2 with radius 0.5 leaves 0.5 on either side of
    // the centre. One too short for its radius becomes a sphere.
    return Volume::Round(WorldCentre(), radius, std::max(_height * stretch.y / 2 - radius, 0.0f));
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    OnMoved();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", _size);
    // This also refuses a size that is not a number, since that equals nothing.
    fields.Check("size", _size == glm::abs(_size), "must not be negative");
}

Volume BoxCollider::WorldVolume() const {
    return Volume::Box(WorldCentre(), _size * Stretch() * 0.5f, Owner().Rotation());
}

}  // namespace engine
