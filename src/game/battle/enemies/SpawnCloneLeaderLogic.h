#pragma once

#include <span>
#include <vector>

#include "game/battle/enemies/EnemyBrain.h"
#include "game/conditions/ConditionData.h"

namespace game {

struct CloneSideProbability {
    void Describe(Fields& fields);

    game::CloneSide CloneSide = game::CloneSide::None;
    float Probability = 50;  ///< Per cent.
};

class SpawnCloneLeadersData {
public:
    void Describe(Fields& fields);

    /// Null for a side that never gets a leader.
    const CloneSideProbability* GetProbability(CloneSide side) const;

    Condition ActiveCondition;
    float CooldawnTrySpawn = 20;  ///< Seconds.
    Template<Clone> Prefab;
    Ref<ParticleEmitter> SpawnEffect;

private:
    std::vector<CloneSideProbability> _probabilities;
};

/// Now and then gives each side its chance of a leader, but only while no side has one.
class SpawnCloneLeaderLogic {
public:
    /// Both must outlive this.
    void Init(const SpawnCloneLeadersData& spawnData, std::span<EnemyBrain> brains);

    /// The first call makes the first try.
    void DoUpdate(float delta);

private:
    void TrySpawn() const;

    const SpawnCloneLeadersData* _spawnData = nullptr;
    std::span<EnemyBrain> _brains;
    float _timeToTrySpawn = 0;
};

}  // namespace game
