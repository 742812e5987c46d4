/*
 * Animates a jagged ribbon between two followed ends. `LateUpdate` refreshes the end positions
 * and, whenever the shape's time runs out, has `Reshape` draw new sideways swerves. `Draw` only
 * combines the two, so the bolt tracks moving objects between reshapes. The swerves are stored as
 * fractions, and thus scale with the bolt's current length.
 */
#include "engine/effects/LightningBolt.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

constexpr float ShapeSeconds = 0.05f;

}  // namespace

REGISTER_KIND(LightningBolt);

void LightningBolt::Describe(Fields& fields) {
    _ribbon.Describe(fields);
    fields.Add("jaggedness", _jaggedness);
    // Only the object is read here; the position stays unset, and the bolt hidden, until `Follow`
    // runs.
    fields.Add("start", _start.object);
    fields.Add("end", _end.object);
}

void LightningBolt::End::Follow() {
    if (object) position = object->Position();
}

void LightningBolt::SetEnds(Object& start, Object& end) {
    _start = {start, start.Position()};
    _end = {end, end.Position()};
}

void LightningBolt::LateUpdate(float delta) {
    _start.Follow();
    _end.Follow();
    _shapeTimeLeft -= delta;
    if (_shapeTimeLeft <= 0) Reshape();
}

void LightningBolt::Reshape() {
    _shapeTimeLeft = ShapeSeconds;
    RandomStream& random = CosmeticRandom();
    const float bow = random.Range(-0.5f, 0.5f);
    float side = random.Value() < 0.5f ? -1 : 1;
    // The first and last swerves are never written and stay 0, which pins the bolt to its ends.
    for (std::size_t index = 1; index + 1 < PointCount; ++index) {
        if (random.Value() < 0.75f) side = -side;
        // 0 at the ends and 1 at the middle point, index 6 of 13.
        const float freedom = std::sqrt(std::sin(Pi * index / (PointCount - 1)));
        // Bow and side reach at most 0.5 each, which keeps the sum within -1 to 1.
        _swerves[index] = (bow + side * random.Range(0.1f, 0.5f)) * freedom;
    }
}

std::optional<BoundingSphere> LightningBolt::Bounds() const {
    if (!_start.position || !_end.position) return std::nullopt;
    const float length = glm::distance(*_start.position, *_end.position);
    return BoundingSphere{(*_start.position + *_end.position) / 2.0f,
                          length * (0.5f + std::abs(_jaggedness)) + _ribbon.width};
}

void LightningBolt::Draw(const Viewpoint& viewpoint, DrawList& list) const {
    if (!_start.position || !_end.position) return;
    const Vec3 way = *_end.position - *_start.position;
    const Vec3 swerve = Ribbon::Across(*_start.position, way, viewpoint) * (glm::length(way) * _jaggedness);
    std::array<Vec3, PointCount> points;
    for (std::size_t index = 0; index < PointCount; ++index) {
        points[index] = *_start.position + way * (index / (PointCount - 1.0f)) + swerve * _swerves[index];
    }
    _ribbon.Draw(points, viewpoint, list);
}

}  // namespace engine
