#pragma once

#include <memory>

#include "game/battle/ai/AbilityUnit.h"

namespace game {

class PatrolPathData;

/// The giant of a boss quest. It has no bar of its own, and the player's side is paid for every hit on it.
class Boss : public AbilityUnit {
public:
    void Describe(Fields& fields) override;

    /// From here on it can be found and hit.
    void Init(CloneTargetType cloneTargetType, const Template<Armor>& armor, const WeaponTemplates& weapons,
              std::shared_ptr<PatrolPathData> patrolPathData, TeleportDestinationType teleportDestinationType,
              double killRewardSum, int killItemsPerReward, int damageItemsPerReward);

    const Object& SpawnEffectPoint() const { return *_spawnEffectPoint; }

private:
    void OnDie() override;
    void Clear() override;

    Ref<MoveAgent> _moveAgent;
    Ref<Object> _spawnEffectPoint;
    int _damageItemsPerReward = 0;
    Subscription _damaged;
};

}  // namespace game
