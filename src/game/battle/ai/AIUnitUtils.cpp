/*
 * Answers questions of distance, arrival and facing for units, without keeping state. Distances
 * are compared or returned as squares, which saves a square root, so callers must compare the
 * returned ones with squared limits.
 */
#include "game/battle/ai/AIUnitUtils.h"

#include "engine/navigation/NavAgent.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/units/ITargetData.h"
#include "game/framework/ConeHelper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

namespace {

Vec3 PositionOf(const ITargetData& target) {
    return target.PositionHolder().GetPosition();
}

}  // namespace

bool AIUnitUtils::IsNear(Vec3 first, Vec3 second, float stopDistance) {
    // Ground offsets of 3 and 4 with a stop distance of 5 give 25 <= 25, which is near, however
    // great the height between.
    return SqrLength(Flat(first - second)) <= stopDistance * stopDistance;
}

bool AIUnitUtils::IsNear(const IPositionHolder& positionHolder, Vec3 second, float cloneDistanceTolerance) {
    // Height counts here: the same 3 and 4 with a height of 10 give 125, which is more than 25.
    return SqrLength(positionHolder.GetPosition() - second) <= cloneDistanceTolerance * cloneDistanceTolerance;
}

bool AIUnitUtils::IsNear(const IPositionHolder& positionHolder, Vec3 second) {
    return IsNear(positionHolder, second, Facade::Settings().CloneDistanceTolerance);
}

bool AIUnitUtils::IsNearTarget(const MoveAgent& moveAgent) {
    NavAgent& agent = moveAgent.Agent();
    // While a path is pending, the remaining distance is not taken as proof of arrival.
    return !agent.IsPathPending() && agent.RemainingDistance() <= agent.StoppingDistance();
}

float AIUnitUtils::SqrMagnitude(const ITargetData& first, const ITargetData& second) {
    return SqrLength(PositionOf(first) - PositionOf(second));
}

float AIUnitUtils::AttackSqrMagnitude(const ITargetData& first, const ITargetData& second) {
    const Vec3 from = PositionOf(first);
    // The attack point depends on where the first stands, so swapping the arguments can change the
    // result.
    return SqrLength(second.PositionHolder().GetAttackPosition(from) - from);
}

bool AIUnitUtils::InCone(const ITargetData& main, const ITargetData& from, float maxAngle, float maxDistance) {
    // The cone's tip and direction come from `from`; `main` gives only the point to test.
    return ConeHelper::IsPointInsideCone(PositionOf(main), PositionOf(from), from.PositionHolder().GetForward(),
                                         maxAngle, maxDistance);
}

bool AIUnitUtils::CheckEnemyInFront(const ITargetData& main, const ITargetData& enemy, float angle) {
    return CheckEnemyInFront(main.PositionHolder().GetForward(), PositionOf(main), PositionOf(enemy), angle);
}

bool AIUnitUtils::CheckEnemyInFront(Vec3 forward, Vec3 mainPosition, Vec3 enemyPosition, float angle) {
    // The limit itself is outside: an angle of 30 accepts 29 degrees to either side but not 30.
    return AngleBetween(forward, enemyPosition - mainPosition) < angle;
}

}  // namespace game
