/*
 * Declares an ability that one flag governs: while _wasSpawn is false it is available, and once
 * the flag is set it is neither available nor playing.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/battle/abilities/AgentAbility.h"

namespace game {

class CustomEffect;

struct SpawnAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    Template<CustomEffect> SpawnEffect;
};

/// Shows an effect, once in the life of its unit.
class SpawnAbility : public AgentAbility {
public:
    SpawnAbility(AbilityUnitAI& context, const SpawnAbilityData& data) : AgentAbility(context), _data(data) {}

    bool IsAvailable() override { return !_wasSpawn; }
    bool IsPlay() override { return !_wasSpawn; }
    void Play() override;
    void DoUpdate(float) override {}

    // Called before the ability is chosen, it uses up the one showing without an effect.
    void EndSpawn() { _wasSpawn = true; }

private:
    const SpawnAbilityData& _data;
    bool _wasSpawn = false;
};

}  // namespace game
