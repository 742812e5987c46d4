/*
 * Runs a unit at its enemy and stops it within reach. Play shows the additional view and raises
 * the speed, each update chooses between halting and running on, and Clear takes back what Play
 * did. UpdatePosition leaves its measurement in _isNear for the next IsPlay, which uses it up.
 */
#include "game/battle/abilities/PursueEnemyAbility.h"

#include <utility>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(PursueEnemyAbilityData);

void PursueEnemyAbilityData::Describe(Fields& fields) {
    WalkingAbilityData::Describe(fields);
    fields.Add("AdditionalSpeed", AdditionalSpeed);
    fields.Add("AdditionalView", AdditionalView);
}

std::unique_ptr<Ability> PursueEnemyAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<PursueEnemyAbility>(ai, *this);
}

void PursueEnemyAbility::Prepare() {
    ChasingAbility::Prepare();
    Helper::SafeSetActive(_data.AdditionalView, false);
}

bool PursueEnemyAbility::IsAvailable() {
    return IsAlive() && EnemyData().HasEnemy();
}

bool PursueEnemyAbility::IsPlay() {
    // Asked straight after the frame's update, which has just measured the same, with nothing moved in between.
    const std::optional<bool> isNear = std::exchange(_isNear, std::nullopt);
    // With no stored answer the distance is measured here. An enemy within reach ends the pursuit.
    return IsAvailable() && !(isNear ? *isNear : Data().IsNearEnemy());
}

void PursueEnemyAbility::Play() {
    StartRunning();
    Helper::SafeSetActive(_data.AdditionalView, true);
    AddSpeed(_data.AdditionalSpeed);
    _needResetSpeed = true;
    UpdatePosition();
}

void PursueEnemyAbility::UpdatePosition() {
    // An old answer must not outlive the enemy it was measured for.
    _isNear.reset();
    if (!EnemyData().HasEnemy()) return;
    _isNear = Data().IsNearEnemy();
    if (*_isNear) {
        Halt();
    } else {
        RunTo(EnemyData().PeekEnemy()->PositionHolder().GetAttackPosition(Agent().GetPosition()));
    }
}

void PursueEnemyAbility::Clear(bool onDestroy) {
    if (onDestroy) return;
    Helper::SafeSetActive(_data.AdditionalView, false);
    // The flag lets the bonus be taken off once for each Play: a speed of 3 with a bonus of 2 runs
    // at 5 and returns to 3, and a second Clear leaves it there.
    if (_needResetSpeed) AddSpeed(-_data.AdditionalSpeed);
    _needResetSpeed = false;
    Agent().StopMove();
}

void PursueEnemyAbility::AddSpeed(float speed) const {
    NavAgent& agent = Agent().Agent();
    agent.SetSpeed(agent.Speed() + speed);
}

}  // namespace game
