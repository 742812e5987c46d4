#pragma once

#include "engine/core/Math.h"
#include "game/framework/Prelude.h"

namespace game {

class IPositionHolder;
class ITargetData;
class MoveAgent;

/// The geometry of targeting and walking. Angles are degrees to either side.
class AIUnitUtils {
public:
    /// On the ground: height does not count.
    static bool IsNear(Vec3 first, Vec3 second, float stopDistance);

    /// In all three dimensions.
    static bool IsNear(const IPositionHolder& positionHolder, Vec3 second, float cloneDistanceTolerance);
    static bool IsNear(const IPositionHolder& positionHolder, Vec3 second);

    /// Whether the agent has arrived.
    static bool IsNearTarget(const MoveAgent& moveAgent);

    static float SqrMagnitude(const ITargetData& first, const ITargetData& second);

    /// From the first's position to the second's collider.
    static float AttackSqrMagnitude(const ITargetData& first, const ITargetData& second);

    /// Whether `main` stands in the cone in front of `from`.
    static bool InCone(const ITargetData& main, const ITargetData& from, float maxAngle, float maxDistance);

    static bool CheckEnemyInFront(const ITargetData& main, const ITargetData& enemy, float angle);
    static bool CheckEnemyInFront(Vec3 forward, Vec3 mainPosition, Vec3 enemyPosition, float angle);
};

}  // namespace game
