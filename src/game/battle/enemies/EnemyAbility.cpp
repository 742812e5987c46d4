/*
 * Loads the enemy ability settings and ties each ability to the conditions that make it ready.
 * Derived kinds call the base Describe first, so weight and conditions are read for those too.
 */
#include "game/battle/enemies/EnemyAbility.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/enemies/EnemyViewAsset.h"
#include "game/battle/equipment/Weapon.h"

namespace game {

REGISTER_KIND(EmptyEnemyAbilityData);
REGISTER_KIND(BuffEnemyAbilityData);
REGISTER_KIND(BigCloneEnemyAbilityData);
REGISTER_KIND(CannonEnemyAbilityData);

void EnemyAbilityData::Describe(Fields& fields) {
    fields.Add("Weight", Weight);
    fields.Add("ActiveConditions", ActiveConditions);
}

void BuffEnemyAbilityData::Describe(Fields& fields) {
    EnemyAbilityData::Describe(fields);
    fields.Add("BuffAsset", BuffAsset);
}

void BigCloneEnemyAbilityData::Describe(Fields& fields) {
    EnemyAbilityData::Describe(fields);
    fields.Require("Prefab", Prefab);
    fields.Require("EnemyViewAsset", EnemyViewAsset);
    fields.Add("Weapons", Weapons);
    fields.Add("SpawnEffect", SpawnEffect);
    fields.Add("Hp", Hp);
    fields.Add("Damage", Damage);
    fields.Add("KillRewardSum", KillRewardSum);
    fields.Add("ItemsPerReward", ItemsPerReward);
    // These checks read the loaded values, so they must follow the Add calls. Hp is 0 by default
    // and fails unless it is set.
    fields.CheckFilled("Weapons", Weapons);
    fields.Check("Hp", Hp > 0, "must be above 0");
}

EnemyAbility::EnemyAbility(std::shared_ptr<const EnemyAbilityData> data) : Data(std::move(data)) {
    // Reads the conditions through Data, because the parameter has been moved from and is empty by
    // now.
    _conditionSubscriber.Init(Data->ActiveConditions, {}, {});
}

}  // namespace game
