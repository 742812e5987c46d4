#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/battle/abilities/AgentAbility.h"
#include "game/battle/damage/DamageRule.h"

namespace game {

class AoeCircleVision;

/// Times are seconds from the start of the attack.
struct AoeAttackAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string TriggerName;
    float Cooldown = 0;
    int CloneCount = 0;     ///< It waits for that many units of the other sides on the arena.
    float AoeDelay = 0.5f;  ///< Paces only the marker: the hit comes with the animation's event.
    float StartEffectDelay = 0.7f;
    Template<CustomEffect> KillEffect;
    Template<> CircleVisionPrefab;
    game::DamageInRadiusData DamageInRadiusData;
};

/// Marks a circle round the unit, and hits everyone in it. Once begun, not even the unit's death stops it.
class AoeAttackAbility : public AgentAbility {
public:
    AoeAttackAbility(AbilityUnitAI& context, const AoeAttackAbilityData& data)
        : AgentAbility(context), _data(data), _damageRule(data.DamageInRadiusData) {}

    bool IsAvailable() override;
    bool IsPlay() override { return _isPlaying; }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    void CreateMarker();
    void DestroyMarker();
    void Hit();

    const AoeAttackAbilityData& _data;
    AllDamageUnitsInRadiusRule _damageRule;
    Ref<Object> _circleVisionGO;
    Ref<AoeCircleVision> _circleVision;
    bool _isPlaying = false;
    float _elapsed = 0;
    bool _wasShowStartEffect = false;
    Subscription _hit;
    Subscription _ended;
};

}  // namespace game
