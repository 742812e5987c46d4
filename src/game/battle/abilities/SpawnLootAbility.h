#pragma once

#include <vector>

#include "game/battle/abilities/HpThresholdAbility.h"
#include "game/economy/rewards/SpawnRewardData.h"
#include "game/scene/CustomEffectData.h"

namespace game {

struct SpawnLootAbilityData : HpThresholdAbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    Ref<Object> SpawnPosition;
    std::vector<SpawnRewardData> SpawnRewardDatas;  ///< All of them drop.
    CustomEffectData SpawnEffectData;
    float Chance = 1;
};

/// Scatters pick-ups round the unit, unless it is of the player's side.
class SpawnLootAbility : public HpThresholdAbility {
public:
    SpawnLootAbility(AbilityUnitAI& context, const SpawnLootAbilityData& data)
        : HpThresholdAbility(context, data), _data(data) {}

    void Prepare() override;

private:
    void Spawn() override;

    const SpawnLootAbilityData& _data;
};

}  // namespace game
