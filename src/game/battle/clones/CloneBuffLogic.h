#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class IAnimatorHolder;
class MoveAgent;

/// Speeds a clone up, and its animations with it. Bonuses are fractions of the speed it was born with, and add up.
class CloneBuffLogic {
public:
    CloneBuffLogic(Ref<MoveAgent> moveAgent, Ref<IAnimatorHolder> animatorHolder);

    void AddMoveSpeed(float percent);
    void AddAttackSpeed(float percent);

private:
    Ref<MoveAgent> _moveAgent;
    Ref<IAnimatorHolder> _animatorHolder;
    float _defaultSpeed;
    float _addMoveSpeedPercent = 0;
    float _addAttackSpeedPercent = 0;
};

}  // namespace game
