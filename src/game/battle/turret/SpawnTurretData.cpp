/*
 * Reads a turret's setup from content: the prefab and armour are required, and the weapon list
 * gets its own check for being filled.
 */
#include "game/battle/turret/SpawnTurretData.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/turret/Turret.h"

namespace game {

void SpawnTurretData::Describe(Fields& fields) {
    fields.Require("Prefab", Prefab);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.CheckFilled("Weapons", Weapons);
}

}  // namespace game
