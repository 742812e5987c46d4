/*
 * Answers a spawner's questions about the next clone at the moment they are asked, so changed
 * upgrades or a new enemy step show in the next answer. The player recipe asks UpgradeController
 * by target type, the enemy recipe reads its slot's current step, and the balloon recipe scales
 * the player's own strength by the factors of its entry.
 */
#include "game/battle/clones/SpawnCloneData.h"

#include <stdexcept>

#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/enemies/EnemySpawnHolder.h"
#include "game/battle/enemies/EnemyViewsController.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/equipment/Weapon.h"

namespace game {

Template<Armor> PlayerSpawnCloneData::GetArmor() const {
    return UpgradeController::Instance().GetCloneArmor(CloneTargetType);
}

WeaponTemplates PlayerSpawnCloneData::GetWeapons() const {
    return UpgradeController::Instance().GetCloneWeapons(CloneTargetType);
}

float PlayerSpawnCloneData::GetMaxHp() const {
    return GetArmor()->Hp();
}

Template<Armor> EnemySpawnCloneData::GetArmor() const {
    return EnemyViewsController::Instance().GetArmor(*EnemySpawnHolder->CurrentSpawnData().EnemyViewAsset, CloneSide);
}

WeaponTemplates EnemySpawnCloneData::GetWeapons() const {
    return {EnemySpawnHolder->CurrentSpawnData().Weapon};
}

float EnemySpawnCloneData::GetMaxHp() const {
    return EnemySpawnHolder->CurrentSpawnData().NewHp;
}

ForcedDamages EnemySpawnCloneData::GetBaseForceDamages() const {
    return {EnemySpawnHolder->CurrentSpawnData().Damage};
}

float EnemySpawnCloneData::GetDefaultSpawnTime() const {
    return EnemySpawnHolder->CurrentSpawnData().SpawnTime;
}

// Comes from the slot's own data, not from a step, so it does not change as the steps advance.
float EnemySpawnCloneData::GetFirstSpawnTime() const {
    return EnemySpawnHolder->Data.FirstSpawnTime;
}

double EnemySpawnCloneData::GetKillRewardSum() const {
    return EnemySpawnHolder->CurrentSpawnData().KillRewardSum;
}

int EnemySpawnCloneData::GetItemsPerReward() const {
    return EnemySpawnHolder->CurrentSpawnData().ItemsPerReward;
}

const ItemToCloneData& SpawnCloneByItemData::Entry() const {
    if (!ItemToCloneData) throw std::logic_error("The balloon recipe has no entry");
    return *ItemToCloneData;
}

Template<Armor> SpawnCloneByItemData::GetArmor() const {
    return Entry().Armor;
}

WeaponTemplates SpawnCloneByItemData::GetWeapons() const {
    return Entry().Weapons;
}

float SpawnCloneByItemData::GetMaxHp() const {
    return UpgradeController::Instance().GetPlayerHp() * Entry().HpMultiplayer;
}

// Gives one damage for each of the player's weapons, in their order, whatever weapons the entry
// lists. Player weapons of 10 and 20 with a multiplier of 0.5 give 5 and 10.
ForcedDamages SpawnCloneByItemData::GetBaseForceDamages() const {
    ForcedDamages damages;
    for (const Template<Weapon>& weapon : UpgradeController::Instance().GetPlayerWeapons()) {
        damages.emplace_back(weapon->Damage() * Entry().DamageMultiplier);
    }
    return damages;
}

// Does not go through Entry(), which would throw: a spawner's Restart reads the times without
// asking whether there is an entry.
float SpawnCloneByItemData::GetDefaultSpawnTime() const {
    return ItemToCloneData ? ItemToCloneData->SpawnInterval : 1;
}

float SpawnCloneByItemData::GetFirstSpawnTime() const {
    return ItemToCloneData ? ItemToCloneData->FirstSpawnInterval : 1;
}

}  // namespace game
