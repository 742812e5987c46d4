/*
 * Adds to the common unit record what a clone needs: rocks as a second kind of target, a patrol
 * path and a collector of pick-ups. The path and the collector are made when first asked for, so a
 * clone that never patrols is not counted among a path's users.
 */
#include "game/battle/ai/UnitAIData.h"

#include <limits>

#include "engine/core/Enum.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/pickups/PickUpCollectorData.h"
#include "game/framework/Helper.h"

namespace game {

// The move agent doubles as the position holder, so reach is measured from the very object that
// walks.
UnitAIData::UnitAIData(std::shared_ptr<game::Health> health, game::MoveAgent& moveAgent,
                       Ref<IAnimatorHolder> animatorHolder, game::TeleportDestinationType teleportDestinationType,
                       game::CloneSide side, game::CloneTargetType cloneTargetType, double killRewardSum,
                       int itemsPerReward)
    : AbilityUnitData(std::move(health), &moveAgent, animatorHolder, teleportDestinationType, side, cloneTargetType,
                      killRewardSum, itemsPerReward),
      _moveAgent(moveAgent) {}

TransformRotator& UnitAIData::TransformRotator() const {
    return _moveAgent->TransformRotator();
}

Target UnitAIData::GetNearestEnemy() {
    // Units come before rocks: the search for a rock starts only when no enemy unit was found, or
    // when this clone does not fight units.
    if (Target enemy = AbilityUnitData::GetNearestEnemy()) return enemy;
    if (!HasFlags(CloneTargetType(), game::CloneTargetType::MiningObject)) return nullptr;
    // A clone strikes only on the arena, so a rock on the base would hold it for ever.
    Target rock = Helper::TryGetNearestMiningObject(*this, std::numeric_limits<float>::infinity(), /*checkAngle=*/false,
                                                    0, /*withBase=*/false);
    // The weapon follows the kind of target, so that reach to the rock is then measured with the
    // mining one.
    if (rock) WeaponsHolder()->Show(WeaponType::Mining);
    return rock;
}

PatrolPath* UnitAIData::Path() {
    if (!_path) {
        _path = CloneController::Instance().PathData().GetPath(CloneSide());
        // Counted at once, so that the next clone of this side is steered to a path with fewer
        // users.
        if (_path) _path->Select();
    }
    // Points into this record, so it is valid only as long as the record lives.
    return _path ? &*_path : nullptr;
}

const std::shared_ptr<PickUpCollectorData>& UnitAIData::PickUpCollectorData() {
    if (!_pickUpCollectorData) {
        // Both the death check and the collector belong to this record, so whoever shares the
        // result must not use it after the record is gone.
        _pickUpCollectorData = std::make_shared<game::PickUpCollectorData>([this] { return CheckIsDie(); },
                                                                           &_pickUpCollector.emplace(CenterPoint()));
    }
    return _pickUpCollectorData;
}

}  // namespace game
