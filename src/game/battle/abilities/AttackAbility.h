#pragma once

#include <string>

#include "game/battle/ai/AnimatedAttackAbility.h"

namespace game {

struct AttackAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string TriggerName;
    float Cooldown = 0;  ///< Seconds, from the start of the attack.
};

/// One blow or shot of a unit with legs.
class AttackAbility : public AnimatedAttackAbility {
public:
    AttackAbility(AbilityUnitAI& context, const AttackAbilityData& data)
        : AnimatedAttackAbility(context), _data(data) {}

    void Play() override;
    void DoUpdate(float) override {}

    void UpdateRotation() const;

private:
    void Hit(const Target& enemy) override;

    const AttackAbilityData& _data;
};

}  // namespace game
