#pragma once

#include "engine/scene/Template.h"
#include "game/battle/enemies/EnemySideData.h"
#include "game/battle/units/CloneSide.h"

namespace game {

class Clone;
struct BigCloneEnemyAbilityData;
struct CloneBuffAsset;
struct EnemyBrainState;

/// Carries out the enemy brain's decisions for one side.
class EnemyBrain {
public:
    EnemyBrain(game::CloneSide side, const EnemySideData& sideData) : _cloneSide(side), _sideData(sideData) {}

    game::CloneSide CloneSide() const { return _cloneSide; }

    /// Empty once the leader's body has gone.
    const Ref<Clone>& Leader() const { return _leader; }

    /// A buff is saved, but every scene starts without one.
    bool CanAddBuff() const { return !_buffAsset; }
    void AddBuff(const CloneBuffAsset& asset);
    void ClearBuff();

    /// Clears a buff whose end time has come.
    void UpdateBuff();

    void SpawnBigClone(const BigCloneEnemyAbilityData& data) const;

    /// The leader is equipped like the clones of the side's first fighting slot, but deals its weapon's own damage.
    /// None comes when there is no such slot, or it has no step yet.
    void SpawnCloneLeader(Template<Clone> prefab, Ref<ParticleEmitter> spawnEffect);

private:
    EnemyBrainState& State() const;

    game::CloneSide _cloneSide;
    EnemySideData _sideData;
    const CloneBuffAsset* _buffAsset = nullptr;
    Ref<Clone> _leader;
};

}  // namespace game
