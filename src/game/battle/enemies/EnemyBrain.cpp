#include "game/battle/enemies/EnemyBrain.h"

#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/enemies/EnemyAbility.h"
#include "game/battle/enemies/EnemySpawner.h"
#include "game/battle/enemies/EnemyViewsController.h"

namespace game {

void EnemyBrain::SpawnBigClone(const BigCloneEnemyAbilityData& data) const {
    const auto recipe = CloneFactory::CreateConstantSpawnCloneData(
        data.Prefab, _cloneSide, CloneTargetType::Clone, _sideData.EnemySpawner->BigCloneSpawnPoint(), data.SpawnEffect,
        EnemyViewsController::Instance().GetArmor(*data.EnemyViewAsset, _cloneSide), data.Hp, data.Weapons, 0, 0,
        data.KillRewardSum, data.ItemsPerReward, ForcedDamages(data.Weapons.size(), data.Damage),
        TeleportDestinationType::Base);
    CloneFactory::CreateClone(*recipe);
}

void EnemyBrain::SpawnCloneLeader(Template<Clone> prefab, Ref<ParticleEmitter> spawnEffect) {
    const EnemySpawner& spawner = *_sideData.EnemySpawner;
    const SpawnCloneLogic* slot = spawner.GetSpawnCloneLogic(CloneTargetType::Clone);
    if (!slot) return;
    const auto& soldier = dynamic_cast<const EnemySpawnCloneData&>(slot->Data());
    if (!soldier.EnemySpawnHolder->HasCurrentSpawnData()) return;

    const auto recipe = CloneFactory::CreateConstantSpawnCloneData(
        prefab, _cloneSide, CloneTargetType::Clone, spawner.BigCloneSpawnPoint(), spawnEffect, soldier.GetArmor(),
        soldier.GetMaxHp(), soldier.GetWeapons(), 0, 0, soldier.GetKillRewardSum(), soldier.GetItemsPerReward(), {},
        TeleportDestinationType::Base);
    _leader = CloneFactory::CreateClone(*recipe, true);
}

}  // namespace game
