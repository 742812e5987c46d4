// What a pet does.
#pragma once

#include <string>
#include <vector>

#include "game/battle/abilities/AgentAbility.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class PetAIData;

/// An ability that only a pet can use, and that ends when its countdown does.
class PetAbility : public Ability {
public:
    using Ability::Ability;

    /// Throws for any other unit.
    void Prepare() override;
    void Clear(bool onDestroy) override;

protected:
    void FaceFollower() const;
    void RestartCountdown(float seconds);
    void UpdateCountdown(float delta);

    PetAIData* PetData = nullptr;
    bool _isPlay = false;
    WaitTimeLogic _waitTimeLogic;
};

struct PetMoveAbilityData : WalkingAbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    float ExitTime = 1;  ///< Seconds that it stands on arrival before it does anything else.
};

/// Sets off when the follow point is out of its distance, and then runs all the way.
class PetMoveAbility : public PetAbility {
public:
    PetMoveAbility(AbilityUnitAI& context, const PetMoveAbilityData& data) : PetAbility(context), _data(data) {}

    bool IsAvailable() override;
    bool IsPlay() override { return IsAlive() && _isPlay; }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    void UpdatePosition();
    void StartRunning();
    void StopRunning();

    const PetMoveAbilityData& _data;
    bool _isRunning = false;
};

struct PetRandomAnimationAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::vector<std::string> TriggerNames;
    float PlayTime = 1;
};

/// One trick, which it drops as soon as it is left behind.
class PetRandomAnimationAbility : public PetAbility {
public:
    PetRandomAnimationAbility(AbilityUnitAI& context, const PetRandomAnimationAbilityData& data)
        : PetAbility(context), _data(data) {}

    bool IsAvailable() override;
    bool IsPlay() override { return IsAvailable() && _isPlay; }
    void Play() override;
    void DoUpdate(float delta) override;

private:
    const PetRandomAnimationAbilityData& _data;
};

}  // namespace game
