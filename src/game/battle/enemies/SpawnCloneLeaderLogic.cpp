/*
 * Counts down to the next try for leaders, then rolls for each side that has a probability entry
 * and has the winners' brains spawn one. DoUpdate does nothing until Init has supplied the
 * settings and the brains.
 */
#include "game/battle/enemies/SpawnCloneLeaderLogic.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/clones/Clone.h"

namespace game {

void CloneSideProbability::Describe(Fields& fields) {
    fields.Require("CloneSide", CloneSide);
    fields.Add("Probability", Probability);
}

void SpawnCloneLeadersData::Describe(Fields& fields) {
    fields.Add("ActiveCondition", ActiveCondition);
    fields.Add("_probabilities", _probabilities);
    fields.Add("CooldawnTrySpawn", CooldawnTrySpawn);
    fields.Require("Prefab", Prefab);
    fields.Add("SpawnEffect", SpawnEffect);
}

// If a side is listed twice, its first entry counts.
const CloneSideProbability* SpawnCloneLeadersData::GetProbability(CloneSide side) const {
    const auto found = std::ranges::find(_probabilities, side, &CloneSideProbability::CloneSide);
    return found != _probabilities.end() ? &*found : nullptr;
}

void SpawnCloneLeaderLogic::Init(const SpawnCloneLeadersData& spawnData, std::span<EnemyBrain> brains) {
    _spawnData = &spawnData;
    _brains = brains;
}

void SpawnCloneLeaderLogic::DoUpdate(float delta) {
    if (!_spawnData) return;
    _timeToTrySpawn -= delta;
    if (_timeToTrySpawn > 0) return;
    _timeToTrySpawn = _spawnData->CooldawnTrySpawn;
    TrySpawn();
}

void SpawnCloneLeaderLogic::TrySpawn() const {
    // Checked once before the rolls, not between them, so a single try can give leaders to several
    // sides.
    if (std::ranges::any_of(_brains, [](const EnemyBrain& brain) { return brain.Leader() != nullptr; })) return;
    if (!ConditionExtensions::IsSafeReady(_spawnData->ActiveCondition)) return;
    for (EnemyBrain& brain : _brains) {
        const CloneSideProbability* chance = _spawnData->GetProbability(brain.CloneSide());
        // With a Probability of 50, a roll of 37.5 brings a leader and one of 62.5 does not.
        if (chance && Random().Range(0.0f, 100.0f) <= chance->Probability) {
            brain.SpawnCloneLeader(_spawnData->Prefab, _spawnData->SpawnEffect);
        }
    }
}

}  // namespace game
