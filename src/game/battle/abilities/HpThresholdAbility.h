#pragma once

#include "game/battle/ai/Ability.h"

namespace game {

struct HpThresholdAbilityData : AbilityData {
    void Describe(Fields& fields) override;

    float SpawnHpPercent = 0.5f;  ///< A share of the full health.
};

/// Base of what a unit does once, when its health has fallen to a share. One that starts so low never does it.
class HpThresholdAbility : public Ability {
public:
    void Prepare() override { _wasSpawn = CanSpawnByHp(); }
    bool IsAvailable() final { return !_wasSpawn && CanSpawnByHp(); }
    bool IsPlay() final { return !_wasSpawn; }
    void Play() final;
    void DoUpdate(float) final {}

    bool CanSpawnByHp() const;

protected:
    HpThresholdAbility(AbilityUnitAI& context, const HpThresholdAbilityData& data)
        : Ability(context), _spawnHpPercent(data.SpawnHpPercent) {}

    virtual void Spawn() = 0;

private:
    float _spawnHpPercent;
    bool _wasSpawn = false;
};

}  // namespace game
