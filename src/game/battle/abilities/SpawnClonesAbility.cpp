/*
 * Places a boss-side clone and an effect at the arena's boss spawn points once the base class
 * finds the unit's health low enough. The base calls Spawn, which walks the points in order and
 * hands each to SpawnClone.
 */
#include "game/battle/abilities/SpawnClonesAbility.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/base/teleports/Arena.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(SpawnClonesAbilityData);

void SpawnClonesAbilityData::Describe(Fields& fields) {
    HpThresholdAbilityData::Describe(fields);
    fields.Require("Prefab", Prefab);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.Add("SpawnEffect", SpawnEffect);
    fields.Add("SpawnCount", SpawnCount);
    fields.Add("KillRewardSum", KillRewardSum);
    fields.Add("ItemsPerReward", ItemsPerReward);
    // The count goes to std::views::take, which must not be given a negative number. Zero is
    // allowed and summons nobody.
    fields.Check("SpawnCount", SpawnCount >= 0, "must not be negative");
}

std::unique_ptr<Ability> SpawnClonesAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<SpawnClonesAbility>(ai, *this);
}

void SpawnClonesAbility::Spawn() {
    const std::vector<Ref<Object>>& points = Arena::Instance().BossSpawnPoints();
    // A shortage is only logged: with a count of 3 and 2 points, take stops at the end of the list
    // and two clones appear.
    if (std::ssize(points) < _data.SpawnCount) {
        Log::Error("Not enough spawnPoints. Has = {}, Need = {}", points.size(), _data.SpawnCount);
    }
    for (const Ref<Object>& point : points | std::views::take(_data.SpawnCount)) SpawnClone(point);
}

// The clone's hit points are read from the armor template, so Armor is required in content. The
// clone and its effect share the point.
void SpawnClonesAbility::SpawnClone(const Ref<Object>& point) const {
    CloneFactory::CreateClone(*CloneFactory::CreateConstantSpawnCloneData(
        _data.Prefab, CloneSide::Boss, CloneTargetType::Clone, point, {}, _data.Armor, _data.Armor->Hp(), _data.Weapons,
        0, 0, _data.KillRewardSum, _data.ItemsPerReward, {}, TeleportDestinationType::Arena));
    EffectController::Instance().Spawn(_data.SpawnEffect, nullptr, point->Position());
}

}  // namespace game
