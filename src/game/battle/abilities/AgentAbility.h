#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/battle/ai/Ability.h"

namespace game {

class IAgentAbilityUnitData;
class MoveAgent;

/// The record of an ability that walks.
struct WalkingAbilityData : AbilityData {
    void Describe(Fields& fields) override;

    std::string IdleTriggerName;
    std::string RunTriggerName;
};

/// An ability that only a unit with legs can use.
class AgentAbility : public Ability {
public:
    using Ability::Ability;

    /// Throws for any other unit.
    void Prepare() override;

protected:
    IAgentAbilityUnitData& AgentData() const { return *_agentData; }
    MoveAgent& Agent() const;

private:
    IAgentAbilityUnitData* _agentData = nullptr;
};

/// An ability that runs after something until it is near.
class ChasingAbility : public AgentAbility {
protected:
    ChasingAbility(AbilityUnitAI& context, const WalkingAbilityData& triggers)
        : AgentAbility(context), _triggers(triggers) {}

    void StartRunning();

    // These two fire their trigger only when they change the gait.
    void RunTo(Vec3 position);
    void Halt();

private:
    const WalkingAbilityData& _triggers;
    bool _isRunning = false;
};

}  // namespace game
