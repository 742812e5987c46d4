#pragma once

#include "game/battle/abilities/AgentAbility.h"

namespace game {

class PatrolPath;

struct GoToTargetAbilityData : WalkingAbilityData {
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;
};

/// Walks to a post and stays there. Every test of it takes the path's next point, so it suits paths of one point.
class GoToTargetAbility : public AgentAbility {
public:
    GoToTargetAbility(AbilityUnitAI& context, const GoToTargetAbilityData& data) : AgentAbility(context), _data(data) {}

    void Prepare() override;

    /// Sets off for the point, unless the unit stands there already.
    bool IsAvailable() override;
    bool IsPlay() override { return IsAvailable() && _isRunning; }
    void Play() override;
    void DoUpdate(float delta) override;
    void Clear(bool onDestroy) override;

private:
    const GoToTargetAbilityData& _data;
    PatrolPath* _path = nullptr;
    bool _isRunning = false;
};

}  // namespace game
