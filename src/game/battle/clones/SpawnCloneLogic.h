#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "game/battle/clones/SpawnCloneData.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class GunMorpherSequence;
struct CloneBuffAsset;

/// Makes a clone of each of its recipes whenever its countdown ends. The first recipe gives the times and the limit.
class SpawnCloneLogic : public Tracked {
public:
    /// Whatever is left empty allows the spawn, or does nothing.
    struct Options {
        Condition unlockSpawnConditionData;
        Ref<GunMorpherSequence> spawnEffectSequence;  ///< Plays before each spawn.
        std::function<bool()> canStartSpawnFunc;      ///< While it refuses, the wait starts over.
        std::function<bool()> canStartForceSpawnFunc;
        Action onStartSpawn;
        Action onStartForceSpawn;
        bool ignoreLimit = false;
        int maxSpawnCount = 0;  ///< Counts all the side's clones of that target type, whoever made them.
    };

    void Init(SpawnCloneDatas datas, Options options);
    void Init(std::shared_ptr<SpawnCloneData> data, Options options);

    void DoUpdate(float delta) { Tick(delta, false); }

    /// Spawns without the wait, if it is unlocked, idle and allowed.
    void TryForceStartSpawn();

    /// Takes the length of the wait from the recipe again. Time already counted stays.
    void Restart();

    /// The next wait is a first one again.
    void ClearWasAnySpawn() { _wasAnySpawn = false; }

    /// Every clone from now on gets it; null for none.
    void SetBuffAsset(const CloneBuffAsset* cloneBuffAsset) { _buffAsset = cloneBuffAsset; }

    /// From now on each clone buff that is added forces a spawn, and one that runs already does so at once.
    void SpawnOnCloneBuffs();

    /// It runs after each spawn that made a clone.
    void SetOnSpawn(Action action) { _onSpawn = std::move(action); }

    const WaitTimeLogic& GetSpawnTimeProgress() const { return _spawnTimeLogic; }
    bool IsInit() const { return _isInit; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsDuringSpawn() const { return _isDuringSpawn; }
    const SpawnCloneDatas& Datas() const { return _datas; }

    /// The first recipe; throws when there is none.
    SpawnCloneData& Data() const { return *_datas.at(0); }

private:
    /// It outlives a spawner that goes in the meantime, and then makes nothing.
    static Routine SpawnAfterEffect(Ref<SpawnCloneLogic> logic);

    void Tick(float delta, bool isForce);
    void StartSpawn(bool isForce);
    void Spawn();
    bool IsLimitReached() const;

    ConditionSubscriber _unlockSpawnSubscriber;
    WaitTimeLogic _spawnTimeLogic;
    bool _wasAnySpawn = false;
    const CloneBuffAsset* _buffAsset = nullptr;
    SpawnCloneDatas _datas;
    Options _options;
    Action _onSpawn;
    Subscription _addedBuffs;
    bool _isUnlocked = false;
    bool _isDuringSpawn = false;
    bool _isInit = false;
};

}  // namespace game
