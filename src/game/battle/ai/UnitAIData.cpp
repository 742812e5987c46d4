#include "game/battle/ai/UnitAIData.h"

#include "game/battle/ai/MoveAgent.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/pickups/PickUpCollectorData.h"

namespace game {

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

PatrolPath* UnitAIData::Path() {
    if (!_path) {
        _path = CloneController::Instance().PathData().GetPath(CloneSide());
        if (_path) _path->Select();
    }
    return _path ? &*_path : nullptr;
}

const std::shared_ptr<PickUpCollectorData>& UnitAIData::PickUpCollectorData() {
    if (!_pickUpCollectorData) {
        _pickUpCollectorData = std::make_shared<game::PickUpCollectorData>([this] { return CheckIsDie(); },
                                                                           &_pickUpCollector.emplace(CenterPoint()));
    }
    return _pickUpCollectorData;
}

}  // namespace game
