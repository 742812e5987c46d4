#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/battle/clones/SpawnCloneLogic.h"
#include "game/battle/enemies/EnemySpawnHolder.h"
#include "game/framework/IGetUnlocked.h"

namespace game {

/// Makes one enemy side's clones, as the current quest lists them, from the start of the match. It reads the quest when
/// it is created, so it must come after the game controller in the scene.
class EnemySpawner : public Component, public IGetUnlocked {
public:
    void Describe(Fields& fields) override;

    game::CloneSide CloneSide() const { return _cloneSide; }
    bool GetIsUnlocked() const override { return _isUnlocked; }
    void Unlock() { _isUnlocked = true; }
    Object& BigCloneSpawnPoint() const { return _bigCloneSpawnPoint ? *_bigCloneSpawnPoint : Owner(); }

    /// For every clone but the miners from now on; null for none.
    void SetCloneBuffAsset(const CloneBuffAsset* asset);

    /// That of the first slot whose clones attack everything in `cloneTargetType`, or null.
    const SpawnCloneLogic* GetSpawnCloneLogic(CloneTargetType cloneTargetType) const;

private:
    void OnCreate() override;
    void Update(float delta) override;
    void OnDestroy() override;

    void AddSlot(const EnemySpawnHolderData& data);

    game::CloneSide _cloneSide = game::CloneSide::None;
    Ref<Object> _bigCloneSpawnPoint;
    Ref<Object> _cloneSpawnPoint;
    std::deque<EnemySpawnHolder> _enemySpawnHolders;
    bool _isUnlocked = false;
    std::deque<SpawnCloneLogic> _spawnCloneLogics;
};

}  // namespace game
