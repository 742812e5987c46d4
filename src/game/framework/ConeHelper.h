#pragma once

#include "engine/core/Math.h"
#include "game/framework/Prelude.h"

namespace engine {
class Mesh;
}

namespace game {

class UnitData;

struct TriangleData {
    /// Moves the triangle so that `Point1` is the origin.
    void TransformToZero();

    Vec3 Point1;
    Vec3 Point2;
    Vec3 Point3;
};

class ConeHelper {
public:
    /// `maxAngle` is half the cone's opening, in degrees. A point on either limit is outside.
    static bool IsPointInsideCone(Vec3 point, Vec3 coneOrigin, Vec3 coneDirection, float maxAngle, float maxDistance);

    /// The flat triangle of a cone that opens by `angle` degrees in all: its apex, then its right and left corners.
    static TriangleData GetConeTriangleData(Vec3 origin, Vec3 forwardDirection, float height, float angle);

    /// With its apex where the unit stands, or at the origin.
    static TriangleData GetConeTriangleData(const UnitData& data, Vec3 forwardDirection, float height, float angle,
                                            bool isOriginZero);

    /// The third corner, at height `y`, of the flat triangle with the given angles (in radians) at the other two.
    static Vec3 GetTrianglePoint(float x1, float z1, float x2, float z2, float angle1, float angle2, float y);

    static Mesh GenerateTriangleMesh(const TriangleData& triangle);
};

}  // namespace game
