#pragma once

#include <string>

#include "game/battle/ai/Ability.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

struct WaitAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string TriggerName;
    float WaitTime = 0.5f;  ///< Seconds.
};

/// Stands for a moment and watches the player. It is always available, so it belongs at the end of every list.
class WaitAbility : public Ability {
public:
    WaitAbility(AbilityUnitAI& context, const WaitAbilityData& data) : Ability(context), _data(data) {}

    bool IsAvailable() override { return true; }
    bool IsPlay() override { return _waitTimeLogic.IsWait(); }
    void Play() override;
    void DoUpdate(float delta) override;

private:
    const WaitAbilityData& _data;
    WaitTimeLogic _waitTimeLogic;
};

}  // namespace game
