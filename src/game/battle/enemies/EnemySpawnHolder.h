#pragma once

#include <span>

#include "engine/core/Event.h"
#include "game/battle/enemies/EnemySpawnerData.h"

namespace game {

class IGetUnlocked;

/// Climbs a slot's steps as their conditions are met, and never goes back.
class CurrentEnemySpawnLogic {
public:
    /// `datas` must outlive this.
    void Init(std::span<const EnemySpawnData> datas);
    void TryUnlockData();
    void Clear() { _updates = {}; }

    /// Null until the first step is met.
    const EnemySpawnData* CurrentSpawnData() const { return _currentIndex < 0 ? nullptr : &_datas[_currentIndex]; }

private:
    std::span<const EnemySpawnData> _datas;
    int _currentIndex = -1;
    Subscription _updates;
};

/// One slot of one side's spawner.
class EnemySpawnHolder : public Tracked {
public:
    /// `data` is part of a quest's asset, and lives for the launch.
    EnemySpawnHolder(Ref<Object> spawnPoint, const EnemySpawnHolderData& data) : SpawnPoint(spawnPoint), Data(data) {}

    void Init(Ref<IGetUnlocked> getUnlocked);
    void Clear() { _currentEnemySpawnLogic.Clear(); }

    bool CanStartSpawn() const;
    bool HasCurrentSpawnData() const { return _currentEnemySpawnLogic.CurrentSpawnData() != nullptr; }

    /// Throws while there is none.
    const EnemySpawnData& CurrentSpawnData() const;

    Ref<Object> SpawnPoint;
    Ref<ParticleEmitter> SpawnEffect;
    const EnemySpawnHolderData& Data;

private:
    CurrentEnemySpawnLogic _currentEnemySpawnLogic;
    Ref<IGetUnlocked> _getUnlocked;
};

}  // namespace game
