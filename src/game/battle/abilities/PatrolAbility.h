#pragma once

#include "game/battle/abilities/AgentAbility.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class PatrolPath;

struct PatrolAbilityData : WalkingAbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    float IdleTime = 1;  ///< Seconds.
};

/// Walks the unit's path round and round, resting at each point, until it has an enemy. Not without a path.
class PatrolAbility : public AgentAbility {
public:
    PatrolAbility(AbilityUnitAI& context, const PatrolAbilityData& data) : AgentAbility(context), _data(data) {}

    void Prepare() override;
    bool IsAvailable() override;
    bool IsPlay() override { return IsAvailable(); }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    void GoToNextPoint();

    const PatrolAbilityData& _data;
    WaitTimeLogic _idleLogic;
    PatrolPath* _path = nullptr;
};

}  // namespace game
