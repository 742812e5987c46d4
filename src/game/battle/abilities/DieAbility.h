#pragma once

#include <string>

#include "game/battle/ai/Ability.h"

namespace game {

struct DieAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string TriggerName;
};

/// Falls, and stays current for as long as the unit is dead.
class DieAbility : public Ability {
public:
    DieAbility(AbilityUnitAI& context, const DieAbilityData& data) : Ability(context), _data(data) {}

    bool IsAvailable() override { return !IsAlive(); }
    bool IsPlay() override { return !IsAlive(); }
    void Play() override;
    void DoUpdate(float) override {}

private:
    const DieAbilityData& _data;
};

}  // namespace game
