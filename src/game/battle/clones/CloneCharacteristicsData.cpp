/*
 * Reads a building's clone from content; the prefab and armour are mandatory, the rest falls back
 * to the defaults.
 */
#include "game/battle/clones/CloneCharacteristicsData.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"

namespace game {

void CloneCharacteristicsData::Describe(Fields& fields) {
    fields.Require("Prefab", Prefab);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.Add("MaxHp", MaxHp);
    fields.Add("Damage", Damage);
    fields.Add("Side", Side);
    fields.Add("TargetType", TargetType);
    fields.Add("KillRewardSum", KillRewardSum);
    fields.Add("ItemsPerReward", ItemsPerReward);
    // The default of 0 fails this check, so content has to give a value of its own.
    fields.Check("MaxHp", MaxHp > 0, "must be above 0");
}

}  // namespace game
