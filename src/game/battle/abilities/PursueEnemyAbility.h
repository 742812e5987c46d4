#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "game/battle/abilities/AgentAbility.h"

namespace game {

struct PursueEnemyAbilityData : WalkingAbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    float AdditionalSpeed = 0;
    Ref<Object> AdditionalView;  ///< Shown during the pursuit, if there is one.
};

/// Runs at the enemy until it is within reach of the weapon.
class PursueEnemyAbility : public ChasingAbility {
public:
    PursueEnemyAbility(AbilityUnitAI& context, const PursueEnemyAbilityData& data)
        : ChasingAbility(context, data), _data(data) {}

    void Prepare() override;
    bool IsAvailable() override;
    bool IsPlay() override;
    void Play() override;
    void DoUpdate(float) override { UpdatePosition(); }
    void Clear(bool onDestroy) override;

private:
    void UpdatePosition();
    void AddSpeed(float speed) const;

    const PursueEnemyAbilityData& _data;
    bool _needResetSpeed = false;
    std::optional<bool> _isNear;  ///< Whether the last update found the enemy within reach, until asked.
};

}  // namespace game
