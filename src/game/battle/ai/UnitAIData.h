#pragma once

#include <optional>

#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/ai/PatrolPath.h"
#include "game/economy/pickups/ClonePickUpCollector.h"

namespace game {

/// The record of a clone.
class UnitAIData : public AbilityUnitData, public IAgentAbilityUnitData {
public:
    UnitAIData(std::shared_ptr<game::Health> health, game::MoveAgent& moveAgent, Ref<IAnimatorHolder> animatorHolder,
               game::TeleportDestinationType teleportDestinationType, game::CloneSide side,
               game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward);

    game::MoveAgent& MoveAgent() const override { return *_moveAgent; }
    game::TransformRotator& TransformRotator() const override;
    game::UnitData& UnitData() override { return *this; }
    bool CanBeDamagedByTrap() const override { return true; }
    bool CheckIsDie() const { return Health().IsDie(); }

    /// A unit within its beacon or, for one that mines, a rock anywhere on the arena.
    Target GetNearestEnemy() override;

    /// Taken on first use, and kept for life.
    PatrolPath* Path() override;

    /// Made on first use.
    const std::shared_ptr<game::PickUpCollectorData>& PickUpCollectorData() override;

private:
    Ref<game::MoveAgent> _moveAgent;
    std::optional<PatrolPath> _path;
    std::optional<ClonePickUpCollector> _pickUpCollector;
    std::shared_ptr<game::PickUpCollectorData> _pickUpCollectorData;
};

}  // namespace game
