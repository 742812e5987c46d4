#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/battle/enemies/EnemyAbility.h"
#include "game/battle/enemies/SpawnCloneLeaderLogic.h"
#include "game/framework/Singleton.h"

namespace game {

/// Plays for the enemy sides: sends their leaders, and every few seconds uses an ability drawn by weight. It stays off
/// for the whole scene of a boss quest.
class EnemyBrainController : public Singleton<EnemyBrainController> {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// Whether it uses abilities. Leaders have a condition of their own.
    bool IsAvailable() const { return _conditionSubscriber.IsReady(); }

private:
    void Update(float delta) override;

    void CreateBrains();
    void TryUseRandomAbility();
    void GiveBuff(const CloneBuffAsset* asset);

    /// The side with the fewest fighters fires; of equals, the last.
    void FireCannon() const;

    float _cooldawnUseAbility = 10;  ///< Seconds.
    SpawnCloneLeadersData _spawnCloneLeadersData;
    Conditions _activateConditions;
    std::vector<std::shared_ptr<EnemyAbilityData>> _abilityDatas;

    std::deque<EnemyAbility> _abilities;
    std::vector<EnemyBrain> _brains;
    ConditionSubscriber _conditionSubscriber;
    SpawnCloneLeaderLogic _spawnCloneLeaderLogic;
    float _timeToTryUseAbility = 0;
    bool _isInit = false;
    bool _isOff = false;
};

}  // namespace game
