// What a turret does. `Prepare` throws for any other unit.
#pragma once

#include <string>

#include "game/battle/ai/AnimatedAttackAbility.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class TurretAIData;

struct TurretAttackAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string AttackTriggerName;
    float Cooldown = 2;  ///< Seconds, from the start of the attack.
};

/// One shot, aiming all the while.
class TurretAttackAbility : public AnimatedAttackAbility {
public:
    TurretAttackAbility(AbilityUnitAI& context, const TurretAttackAbilityData& data)
        : AnimatedAttackAbility(context), _data(data) {}

    void Prepare() override;
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    void Hit(const Target& enemy) override;

    const TurretAttackAbilityData& _data;
    TurretAIData* TurretData = nullptr;
};

struct TurretFollowAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string FollowTriggerName;
    float WaitTime = 0.5f;  ///< Seconds until the turret chooses again.
};

/// Keeps the gun on the enemy. It is available without one too, so a turret that is to doze lists its sleep first.
class TurretFollowAbility : public Ability {
public:
    TurretFollowAbility(AbilityUnitAI& context, const TurretFollowAbilityData& data) : Ability(context), _data(data) {}

    void Prepare() override;
    bool IsAvailable() override { return IsAlive(); }
    bool IsPlay() override { return IsAlive() && _waitTimeLogic.IsWait(); }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    const TurretFollowAbilityData& _data;
    TurretAIData* TurretData = nullptr;
    WaitTimeLogic _waitTimeLogic;
};

struct TurretSleepAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string SleepTriggerName;
    float WaitTime = 0.5f;  ///< Seconds until an empty turret chooses again; a loaded one does so every frame.
};

/// For a turret with no ammunition or no enemy.
class TurretSleepAbility : public Ability {
public:
    TurretSleepAbility(AbilityUnitAI& context, const TurretSleepAbilityData& data) : Ability(context), _data(data) {}

    void Prepare() override;
    bool IsAvailable() override;
    bool IsPlay() override { return !IsAlive() && _waitTimeLogic.IsWait(); }
    void Play() override;
    void DoUpdate(float delta) override { _waitTimeLogic.TryUpdateWait(delta); }

private:
    const TurretSleepAbilityData& _data;
    TurretAIData* TurretData = nullptr;
    WaitTimeLogic _waitTimeLogic;
};

}  // namespace game
