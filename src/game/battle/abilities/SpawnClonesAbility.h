#pragma once

#include "game/battle/abilities/HpThresholdAbility.h"
#include "game/battle/equipment/Equipment.h"

namespace game {

class Clone;
class CustomEffect;

struct SpawnClonesAbilityData : HpThresholdAbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    Template<Clone> Prefab;
    Template<game::Armor> Armor;  ///< Gives the hit points too.
    WeaponTemplates Weapons;
    Template<CustomEffect> SpawnEffect;
    int SpawnCount = 1;
    int KillRewardSum = 0;
    int ItemsPerReward = 0;
};

/// Summons clones of the bosses' side, one on each of the arena's first boss spawn points.
class SpawnClonesAbility : public HpThresholdAbility {
public:
    SpawnClonesAbility(AbilityUnitAI& context, const SpawnClonesAbilityData& data)
        : HpThresholdAbility(context, data), _data(data) {}

private:
    void Spawn() override;
    void SpawnClone(const Ref<Object>& point) const;

    const SpawnClonesAbilityData& _data;
};

}  // namespace game
