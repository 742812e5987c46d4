#pragma once

#include "game/battle/ai/IAnimatorHolder.h"
#include "game/battle/units/EnemyData.h"
#include "game/battle/units/UnitData.h"

namespace game {

class MoveAgent;
class PatrolPath;
class PickUpCollectorData;
class TransformRotator;

/// What an ability may ask of its unit, beyond what every unit has.
class IAbilityUnitData : public UnitData {
public:
    using UnitData::UnitData;

    virtual game::TransformRotator& TransformRotator() const = 0;
    virtual IAnimatorHolder& AnimatorHolder() const = 0;
    virtual game::CloneEnemyData& CloneEnemyData() = 0;

    /// Whether its enemy is within reach of its weapon.
    virtual bool IsNearEnemy() = 0;
};

/// What a walking unit adds.
class IAgentAbilityUnitData {
public:
    virtual ~IAgentAbilityUnitData() = default;

    virtual game::MoveAgent& MoveAgent() const = 0;
    virtual game::UnitData& UnitData() = 0;

    /// Null when its side has no path.
    virtual PatrolPath* Path() = 0;
    virtual const std::shared_ptr<game::PickUpCollectorData>& PickUpCollectorData() = 0;
};

/// What the records of all units that think for themselves have in common.
class AbilityUnitData : public IAbilityUnitData {
public:
    AbilityUnitData(std::shared_ptr<game::Health> health, Ref<IPositionHolder> positionHolder,
                    Ref<IAnimatorHolder> animatorHolder, game::TeleportDestinationType teleportDestinationType,
                    game::CloneSide side, game::CloneTargetType cloneTargetType, double killRewardSum,
                    int itemsPerReward);

    IAnimatorHolder& AnimatorHolder() const final { return *_animatorHolder; }
    game::CloneEnemyData& CloneEnemyData() final { return _cloneEnemyData; }
    AbstractEnemyData& EnemyData() final { return _cloneEnemyData; }

    /// Only while it is on the arena itself.
    bool IsNearEnemy() override;

    /// If it fights units: the nearest within its detection radius, for which it draws its weapon.
    Target GetNearestEnemy() override;

protected:
    /// Whether it has an enemy, and a weapon that reaches that one's collider.
    bool IsEnemyInReach();

private:
    Ref<IAnimatorHolder> _animatorHolder;
    game::CloneEnemyData _cloneEnemyData;
};

}  // namespace game
