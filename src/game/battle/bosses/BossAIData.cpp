/*
 * Builds a boss's record, passing everything but the path on to UnitAIData.
 */
#include "game/battle/bosses/BossAIData.h"

namespace game {

BossAIData::BossAIData(std::shared_ptr<game::Health> health, game::MoveAgent& moveAgent,
                       Ref<IAnimatorHolder> animatorHolder, std::shared_ptr<PatrolPathData> patrolPathData,
                       game::TeleportDestinationType teleportDestinationType, game::CloneSide side,
                       game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward)
    : UnitAIData(std::move(health), moveAgent, animatorHolder, teleportDestinationType, side, cloneTargetType,
                 killRewardSum, itemsPerReward) {
    // Without path data the optional stays empty, and Path() then returns null instead of a path
    // with nothing in it.
    if (patrolPathData) _givenPath.emplace(std::move(patrolPathData));
}

}  // namespace game
