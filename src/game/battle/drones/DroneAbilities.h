// What a drone does. It flies after its point all the while.
#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/battle/ai/AnimatedAttackAbility.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class DroneAIData;

struct DroneMoveAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string RunTriggerName;
    float WaitTime = 0.5f;  ///< Seconds until the drone chooses again.
};

/// Faces an enemy that is in reach, and otherwise the way it flies.
class DroneMoveAbility : public Ability {
public:
    DroneMoveAbility(AbilityUnitAI& context, const DroneMoveAbilityData& data) : Ability(context), _data(data) {}

    /// Throws for any other unit.
    void Prepare() override;
    bool IsAvailable() override { return IsAlive(); }
    bool IsPlay() override { return _waitTimeLogic.IsWait(); }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    const DroneMoveAbilityData& _data;
    DroneAIData* DroneData = nullptr;
    WaitTimeLogic _waitTimeLogic;
};

struct DroneMoveAndAttackAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    Template<> BulletPrefab;  ///< Without one the hit lands at once.
    float TimeFlightBullet = 0.5f;
    std::string AttackTriggerName;
    float Cooldown = 0;  ///< Seconds, from the start of the attack.
};

/// One shot. Its bullet vanishes if the drone or the enemy dies before it arrives.
class DroneMoveAndAttackAbility : public AnimatedAttackAbility {
public:
    DroneMoveAndAttackAbility(AbilityUnitAI& context, const DroneMoveAndAttackAbilityData& data)
        : AnimatedAttackAbility(context), _data(data) {}

    /// Throws for any other unit.
    void Prepare() override;
    void Play() override;
    void DoUpdate(float delta) override;

private:
    void Hit(const Target& enemy) override;

    const DroneMoveAndAttackAbilityData& _data;
    DroneAIData* DroneData = nullptr;
};

}  // namespace game
