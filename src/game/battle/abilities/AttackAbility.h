#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/battle/abilities/AgentAbility.h"

namespace game {

struct AttackAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string TriggerName;
    float Cooldown = 0;  ///< Seconds, from the start of the attack.
};

/// One blow or shot at the enemy in reach. It lasts as long as its animation, whose event lands the hit.
class AttackAbility : public AgentAbility {
public:
    AttackAbility(AbilityUnitAI& context, const AttackAbilityData& data) : AgentAbility(context), _data(data) {}

    /// A unit that cannot hit its enemy now takes the nearest one instead.
    bool IsAvailable() override;
    bool IsPlay() override { return _isPlaying && IsAlive(); }
    void Play() override;
    void DoUpdate(float) override {}
    void Clear(bool onDestroy) override;

    bool CanAttack() const;
    void UpdateRotation() const;

private:
    void OnAttackAnim() const;

    const AttackAbilityData& _data;
    bool _isPlaying = false;
    Subscription _hit;
    Subscription _ended;
};

}  // namespace game
