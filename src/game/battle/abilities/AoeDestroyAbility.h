#pragma once

#include <string>

#include "game/battle/abilities/AgentAbility.h"
#include "game/battle/damage/DamageRule.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

struct AoeDestroyAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    float Delay = 0.25f;  ///< Seconds of fuse.
    std::string TriggerName;
    game::DamageInRadiusData DamageInRadiusData;
};

/// Blows the unit up beside its enemy, unless it is killed first.
class AoeDestroyAbility : public AgentAbility {
public:
    AoeDestroyAbility(AbilityUnitAI& context, const AoeDestroyAbilityData& data)
        : AgentAbility(context), _data(data), _inRadiusDamageRule(data.DamageInRadiusData) {}

    /// A unit that is not beside its enemy takes the nearest one instead.
    bool IsAvailable() override { return CanAttack() || (TryTakeNearestEnemy() && CanAttack()); }
    bool IsPlay() override { return _isPlaying && IsAlive(); }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

    bool CanAttack() const;

private:
    void Explode();

    const AoeDestroyAbilityData& _data;
    AllDamageUnitsInRadiusRule _inRadiusDamageRule;
    YourselfDamageRule _yourselfDamageRule;
    WaitTimeLogic _waitTimeLogic;
    bool _isPlaying = false;
};

}  // namespace game
