/*
 * Carries out buffs and special spawns for one enemy side. A buff lives in three places that
 * AddBuff and ClearBuff change together: the pointer here, the saved state and the side's spawner.
 * UpdateBuff ends it in time, and both spawn methods pass the current buff, or null, on to
 * CloneFactory.
 */
#include "game/battle/enemies/EnemyBrain.h"

#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/enemies/EnemyAbility.h"
#include "game/battle/enemies/EnemySpawner.h"
#include "game/battle/enemies/EnemyViewsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"

namespace game {

EnemyBrainState& EnemyBrain::State() const {
    // Looked up on each call and returned by reference, so that writes reach the match state
    // itself.
    return Facade::State().MatchState.EnemyMatchStates[_cloneSide].BrainState;
}

void EnemyBrain::AddBuff(const CloneBuffAsset& asset) {
    _buffAsset = &asset;
    State().BuffAssetId = asset.Id;
    // Replaces any earlier state with a fresh one. At timestamp 1000, a duration of 30 gives an
    // end time of 1030.
    State().BuffState.emplace().EndTime = TimeManager::Timestamp() + asset.Duration;
    _sideData.EnemySpawner->SetCloneBuffAsset(&asset);
}

void EnemyBrain::ClearBuff() {
    _buffAsset = nullptr;
    State().BuffAssetId = "";
    State().BuffState.reset();
    _sideData.EnemySpawner->SetCloneBuffAsset(nullptr);
}

void EnemyBrain::UpdateBuff() {
    if (!_buffAsset) return;
    // The end time is bounded by the buff's duration before it is tested, so the order of these
    // two lines matters.
    if (State().BuffState) TimeManager::BoundEndTime(State().BuffState->EndTime, _buffAsset->Duration);
    if (State().BuffState.value_or(BuffState()).IsOver()) ClearBuff();
}

void EnemyBrain::SpawnBigClone(const BigCloneEnemyAbilityData& data) const {
    const auto recipe = CloneFactory::CreateConstantSpawnCloneData(
        data.Prefab, _cloneSide, CloneTargetType::Clone, _sideData.EnemySpawner->BigCloneSpawnPoint(), data.SpawnEffect,
        EnemyViewsController::Instance().GetArmor(*data.EnemyViewAsset, _cloneSide), data.Hp, data.Weapons, 0, 0,
        data.KillRewardSum, data.ItemsPerReward, ForcedDamages(data.Weapons.size(), data.Damage),
        TeleportDestinationType::Base);
    CloneFactory::CreateClone(*recipe, _buffAsset);
}

void EnemyBrain::SpawnCloneLeader(Template<Clone> prefab, Ref<ParticleEmitter> spawnEffect) {
    const EnemySpawner& spawner = *_sideData.EnemySpawner;
    const SpawnCloneLogic* slot = spawner.GetSpawnCloneLogic(CloneTargetType::Clone);
    // Leaving early here or below keeps _leader as it was.
    if (!slot) return;
    // Throws std::bad_cast if the slot holds another kind of spawn data.
    const auto& soldier = dynamic_cast<const EnemySpawnCloneData&>(slot->Data());
    // Must come before the getters below, which describe the soldier of the current step.
    if (!soldier.EnemySpawnHolder->HasCurrentSpawnData()) return;

    const auto recipe = CloneFactory::CreateConstantSpawnCloneData(
        prefab, _cloneSide, CloneTargetType::Clone, spawner.BigCloneSpawnPoint(), spawnEffect, soldier.GetArmor(),
        soldier.GetMaxHp(), soldier.GetWeapons(), 0, 0, soldier.GetKillRewardSum(), soldier.GetItemsPerReward(), {},
        TeleportDestinationType::Base);
    // Kept so that Leader() can give it out. A second call replaces the reference but does not
    // remove the earlier clone.
    _leader = CloneFactory::CreateClone(*recipe, _buffAsset, /*isLeader=*/true);
}

}  // namespace game
