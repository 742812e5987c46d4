/*
 * Turns the current quest's slots into spawn logics for one side. OnCreate pairs each slot's
 * holder, which knows the strength step, with a logic that Update drives. The logics ask the
 * holder whether they may start, and the answer stays no until Unlock has been called and the
 * slot's first step is met.
 */
#include "game/battle/enemies/EnemySpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"

namespace game {

REGISTER_KIND(EnemySpawner);

void EnemySpawner::Describe(Fields& fields) {
    fields.Require("_cloneSide", _cloneSide);
    fields.Add("_bigCloneSpawnPoint", _bigCloneSpawnPoint);
    fields.Require("_cloneSpawnPoint", _cloneSpawnPoint);
}

void EnemySpawner::OnCreate() {
    const QuestsController& quests = QuestsController::Instance();
    // A completed quest leaves the side without slots, and this is not logged as an error.
    if (quests.WasQuestCompleted) return;
    const QuestAsset* quest = quests.TryGetCurrentQuestAsset();
    if (!quest) {
        Log::Error("EnemySpawner: can not found questAsset");
        return;
    }
    for (const EnemySpawnHolderData& data : quest->EnemySpawnerData.SpawnHolderDatas) AddSlot(data);
}

void EnemySpawner::AddSlot(const EnemySpawnHolderData& data) {
    // The lambda below keeps a reference to this holder. Adding to the end of a deque leaves
    // earlier elements where they are; a vector could move them and break it.
    EnemySpawnHolder& holder = _enemySpawnHolders.emplace_back(_cloneSpawnPoint, data);
    holder.Init(this);
    SpawnCloneLogic::Options options;
    options.unlockSpawnConditionData = data.UnlockSpawnConditionData;
    options.canStartSpawnFunc = options.canStartForceSpawnFunc = [&holder] { return holder.CanStartSpawn(); };
    options.maxSpawnCount = data.MaxCloneCount;
    _spawnCloneLogics.emplace_back().Init(CloneFactory::CreateEnemySpawnCloneData(holder, _cloneSide), options);
}

void EnemySpawner::Update(float delta) {
    for (SpawnCloneLogic& logic : _spawnCloneLogics) logic.DoUpdate(delta);
}

void EnemySpawner::OnDestroy() {
    // Ends the subscriptions to condition updates, whose callbacks hold a bare pointer into the
    // holders.
    for (EnemySpawnHolder& holder : _enemySpawnHolders) holder.Clear();
}

void EnemySpawner::SetCloneBuffAsset(const CloneBuffAsset* asset) {
    for (SpawnCloneLogic& logic : _spawnCloneLogics) {
        if (!HasFlags(logic.Data().CloneTargetType, CloneTargetType::MiningObject)) logic.SetBuffAsset(asset);
    }
}

// Slots are searched in the quest's order, so the first listed wins when several match.
const SpawnCloneLogic* EnemySpawner::GetSpawnCloneLogic(CloneTargetType cloneTargetType) const {
    const auto found = std::ranges::find_if(_spawnCloneLogics, [&](const SpawnCloneLogic& logic) {
        return HasFlags(logic.Data().CloneTargetType, cloneTargetType);
    });
    return found != _spawnCloneLogics.end() ? &*found : nullptr;
}

}  // namespace game
