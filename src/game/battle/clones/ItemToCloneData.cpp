/*
 * Binds a balloon clone's settings to their content names. ItemAsset, Prefab and Armor go through
 * Require, the rest through Add.
 */
#include "game/battle/clones/ItemToCloneData.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/economy/inventory/ItemAsset.h"

namespace game {

void ItemToCloneData::Describe(Fields& fields) {
    fields.Require("ItemAsset", ItemAsset);
    fields.Require("Prefab", Prefab);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.Add("Duration", Duration);
    fields.Add("FirstSpawnInterval", FirstSpawnInterval);
    fields.Add("SpawnInterval", SpawnInterval);
    fields.Add("FillCapsuleColor", FillCapsuleColor);
    fields.Add("Priority", Priority);
    // Both factors scale the player's own values: 200 player hit points and a factor of 1.5 give
    // 300.
    fields.Add("HpMultiplayer", HpMultiplayer);
    fields.Add("DamageMultiplier", DamageMultiplier);
}

}  // namespace game
