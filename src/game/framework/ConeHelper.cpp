/*
 * Tests points against a cone and builds the flat triangle that stands for it, ready to become a
 * mesh.
 */
#include "game/framework/ConeHelper.h"

#include "engine/render/Mesh.h"
#include "game/battle/units/UnitData.h"

namespace game {

void TriangleData::TransformToZero() {
    Point2 -= Point1;
    Point3 -= Point1;
    // Cleared last, because the other two corners are measured from it.
    Point1 = {};
}

bool ConeHelper::IsPointInsideCone(Vec3 point, Vec3 coneOrigin, Vec3 coneDirection, float maxAngle, float maxDistance) {
    const Vec3 offset = point - coneOrigin;
    // Comparing squares spares a root. At distance 5 the offset (3, 0, 4) gives 25 < 25, so it is
    // outside.
    return SqrLength(offset) < maxDistance * maxDistance && AngleBetween(coneDirection, offset) < maxAngle;
}

TriangleData ConeHelper::GetConeTriangleData(Vec3 origin, Vec3 forwardDirection, float height, float angle) {
    const Vec3 tip = origin + forwardDirection * height;
    // Half the cone is a right triangle with its right angle at `tip`; the right corner mirrors
    // the left across it. From the origin along +z, height 2 and angle 90 give corners at x = -2
    // and x = 2, both at z = 2.
    const Vec3 left = GetTrianglePoint(tip.x, tip.z, origin.x, origin.z, Pi / 2, glm::radians(angle / 2), origin.y);
    return {origin, left + (tip - left) * 2.0f, left};
}

TriangleData ConeHelper::GetConeTriangleData(const UnitData& data, Vec3 forwardDirection, float height, float angle,
                                             bool isOriginZero) {
    const Vec3 origin = isOriginZero ? Vec3() : data.PositionHolder().GetPosition();
    return GetConeTriangleData(origin, forwardDirection, height, angle);
}

Vec3 ConeHelper::GetTrianglePoint(float x1, float z1, float x2, float z2, float angle1, float angle2, float y) {
    const Vec2 side(x2 - x1, z2 - z1);
    const float sqrLength = glm::dot(side, side);
    // The law of sines gives the distance from the first point, here times the side's length. The
    // two points must differ, and the angles must sum to less than `Pi`.
    const float reach = sqrLength * std::sin(angle2) / std::sin(Pi - angle1 - angle2);
    const float along = side.x * x1 + side.y * z1 + std::cos(angle1) * reach;
    const float across = side.x * z2 - side.y * x2 - std::sin(angle1) * reach;
    return {(side.x * along - side.y * across) / sqrLength, y, (side.y * along + side.x * across) / sqrLength};
}

Mesh ConeHelper::GenerateTriangleMesh(const TriangleData& triangle) {
    return {{triangle.Point1, triangle.Point2, triangle.Point3}, {Mesh::Triangles{0, 1, 2}}};
}

}  // namespace game
