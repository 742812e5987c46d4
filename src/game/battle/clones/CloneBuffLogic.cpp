/*
 * Adds up speed bonuses and passes the totals to the navigation agent and the animator.
 */
#include "game/battle/clones/CloneBuffLogic.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/battle/ai/IAnimatorHolder.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

CloneBuffLogic::CloneBuffLogic(Ref<MoveAgent> moveAgent, Ref<IAnimatorHolder> animatorHolder)
    : _moveAgent(moveAgent), _animatorHolder(animatorHolder), _defaultSpeed(moveAgent->Agent().Speed()) {}

void CloneBuffLogic::AddMoveSpeed(float percent) {
    _addMoveSpeedPercent += percent;
    // Worked out from the original speed, so bonuses do not compound: at speed 4, two bonuses of
    // 0.25 give 6, not 6.25. Adding the negative of a bonus takes it back.
    _moveAgent->Agent().SetSpeed(_defaultSpeed + _addMoveSpeedPercent * _defaultSpeed);
    // The animator wants a multiplier, so a total of 0.5 is sent as 1.5.
    _animatorHolder->GetAnimator()->SetFloat(Facade::Settings().MoveSpeedMultiplierName, _addMoveSpeedPercent + 1);
}

void CloneBuffLogic::AddAttackSpeed(float percent) {
    _addAttackSpeedPercent += percent;
    _animatorHolder->GetAnimator()->SetFloat(Facade::Settings().AttackSpeedMultiplierName, _addAttackSpeedPercent + 1);
}

}  // namespace game
