/*
 * Drops all the configured loot in one go when the unit's health falls to the threshold. The base
 * class decides the moment and calls Spawn, which may still drop nothing because of the unit's
 * side or the chance.
 */
#include "game/battle/abilities/SpawnLootAbility.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(SpawnLootAbilityData);

void SpawnLootAbilityData::Describe(Fields& fields) {
    HpThresholdAbilityData::Describe(fields);
    fields.Require("SpawnPosition", SpawnPosition);
    fields.Add("SpawnRewardDatas", SpawnRewardDatas);
    fields.Add("SpawnEffectData", SpawnEffectData);
    fields.Add("Chance", Chance);
}

std::unique_ptr<Ability> SpawnLootAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<SpawnLootAbility>(ai, *this);
}

void SpawnLootAbility::Prepare() {
    HpThresholdAbility::Prepare();
    // IsCheckChance reads the base's _chance, not the content.
    _chance = _data.Chance;
}

void SpawnLootAbility::Spawn() {
    // The base has marked the ability as used by now, so a failed roll is not repeated.
    if (Data().CloneSide() == CloneSide::Player || !IsCheckChance()) return;
    const Vec3 ground = PickUpItemMovement::GroundPoint(Data().PositionHolder().GetPosition());
    for (const SpawnRewardData& loot : _data.SpawnRewardDatas) {
        const AbstractPickUpItem* piece = PickUpItemFactory::CreateItem(
            loot.PickUpItemPrefab, _data.SpawnPosition->Position(), {}, loot.RewardData, loot.TeleportDestinationType);
        // Pieces appear at SpawnPosition but are launched about the ground point under the unit. A
        // null piece is skipped.
        if (piece) piece->Movement().LaunchRandom(ground);
    }
    if (_data.SpawnEffectData.Effect) EffectController::Instance().Spawn(_data.SpawnEffectData);
}

}  // namespace game
