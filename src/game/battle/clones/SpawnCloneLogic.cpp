/*
 * Runs a countdown and turns its end into clones. Tick checks the lock and the permission,
 * StartSpawn checks the limit and starts a coroutine, and that plays the optional effect before
 * Spawn makes the clones and restarts the wait. Init must come before the unlock can happen, and
 * ticks do nothing until then.
 */
#include "game/battle/clones/SpawnCloneLogic.h"

#include "engine/effects/ParticleEmitter.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/CoroutineController.h"

namespace game {

void SpawnCloneLogic::Init(SpawnCloneDatas datas, Options options) {
    _datas = std::move(datas);
    _options = std::move(options);
    _unlockSpawnSubscriber.Init(_options.unlockSpawnConditionData, {}, [this] { _isUnlocked = true; });
    _isInit = true;
}

void SpawnCloneLogic::Init(std::shared_ptr<SpawnCloneData> data, Options options) {
    Init(SpawnCloneDatas{std::move(data)}, std::move(options));
}

// Feeds the whole wait to a single tick, so a wait of 5 seconds gets a delta of 5. Restart goes
// first so that MaxWaitTime follows the current recipe.
void SpawnCloneLogic::TryForceStartSpawn() {
    Restart();
    Tick(_spawnTimeLogic.MaxWaitTime(), true);
}

void SpawnCloneLogic::SpawnOnCloneBuffs() {
    const auto onBuffAdded = [this](const BuffAsset& asset) {
        if (_isInit && asset.Is<CloneBuffAsset>()) TryForceStartSpawn();
    };
    BuffController& buffs = BuffController::Instance();
    _addedBuffs = buffs.OnBuffAdded.Subscribe(onBuffAdded);
    // A buff that was added before the subscription is passed to the same handler by hand.
    if (const CloneBuffAsset* running = buffs.TryGetActiveCloneBuffAsset()) onBuffAdded(*running);
}

void SpawnCloneLogic::Restart() {
    if (_datas.empty()) return;
    _spawnTimeLogic.Start(_wasAnySpawn ? Data().GetDefaultSpawnTime() : Data().GetFirstSpawnTime());
}

void SpawnCloneLogic::Tick(float delta, bool isForce) {
    // No time is counted while the effect plays, so a second spawn cannot start on top of the
    // first.
    if (!_isUnlocked || _isDuringSpawn) return;
    const auto& canStart = isForce ? _options.canStartForceSpawnFunc : _options.canStartSpawnFunc;
    if (_datas.empty() || (canStart && !canStart())) {
        // A refused forced spawn comes here too, and clears the ordinary wait with it.
        _spawnTimeLogic.Clear();
    } else if (!_spawnTimeLogic.TryUpdateWait(delta, [this, isForce] { StartSpawn(isForce); })) {
        Restart();
    }
}

void SpawnCloneLogic::StartSpawn(bool isForce) {
    if (IsLimitReached()) {
        Restart();
        return;
    }
    if (const Action& onStart = isForce ? _options.onStartForceSpawn : _options.onStartSpawn) onStart();
    CoroutineController::Instance().StartChildCoroutine(SpawnAfterEffect(this));
}

Routine SpawnCloneLogic::SpawnAfterEffect(Ref<SpawnCloneLogic> logic) {
    logic->_isDuringSpawn = true;
    if (const Ref<GunMorpherSequence> sequence = logic->_options.spawnEffectSequence) {
        sequence->StartMorphFire();
        if (const float seconds = sequence->GetSequenceTime(); seconds > 0) co_await Seconds(seconds);
    }
    // The spawner may have gone during the wait above, so the reference is tested again before
    // use.
    if (logic) logic->Spawn();
}

void SpawnCloneLogic::Spawn() {
    _isDuringSpawn = false;
    bool madeAny = false;
    for (const auto& data : _datas) {
        // Counted afresh before each clone: with a limit of 3, two alive and two recipes, only the
        // first recipe spawns.
        if (IsLimitReached()) break;
        CloneFactory::CreateClone(*data, _buffAsset);
        _wasAnySpawn = madeAny = true;
        if (data->SpawnEffect) data->SpawnEffect->Play();
    }
    if (madeAny && _onSpawn) _onSpawn();
    // Must follow the loop, which sets _wasAnySpawn and so decides between the first and the
    // default time.
    Restart();
}

bool SpawnCloneLogic::IsLimitReached() const {
    return !_options.ignoreLimit &&
           CloneController::Instance().GetCount(Data().CloneSide, Data().CloneTargetType) >= _options.maxSpawnCount;
}

}  // namespace game
