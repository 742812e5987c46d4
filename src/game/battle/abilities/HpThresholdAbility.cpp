#include "game/battle/abilities/HpThresholdAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AbilityUnitData.h"

namespace game {

void HpThresholdAbilityData::Describe(Fields& fields) {
    fields.Add("SpawnHpPercent", SpawnHpPercent);
}

void HpThresholdAbility::Play() {
    // First, or a spawn that throws would keep this ability current for ever.
    _wasSpawn = true;
    Spawn();
}

bool HpThresholdAbility::CanSpawnByHp() const {
    const Health& health = Data().Health();
    return _spawnHpPercent >= health.CurrentHp() / health.MaxHp();
}

}  // namespace game
