/*
 * Plays an area attack driven by two animation events: one deals the damage, the other ends the
 * ability. Play subscribes to both, starts the cooldown and draws the marker, while DoUpdate only
 * paces the visuals. Clear resets the timer and the effect flag, which Play does not, so it has to
 * run between two attacks.
 */
#include "game/battle/abilities/AoeAttackAbility.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/TransformRotator.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"
#include "game/ui/widgets/AoeCircleVision.h"

namespace game {

REGISTER_KIND(AoeAttackAbilityData);

void AoeAttackAbilityData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
    fields.Add("Cooldown", Cooldown);
    fields.Add("CloneCount", CloneCount);
    fields.Add("AoeDelay", AoeDelay);
    fields.Add("StartEffectDelay", StartEffectDelay);
    fields.Add("KillEffect", KillEffect);
    fields.Require("CircleVisionPrefab", CircleVisionPrefab);
    fields.Add("DamageInRadiusData", DamageInRadiusData);
}

std::unique_ptr<Ability> AoeAttackAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<AoeAttackAbility>(ai, *this);
}

bool AoeAttackAbility::IsAvailable() {
    return IsAlive() && IsReadyToUse() && CloneController::Instance().GetAoeBossAttackCount() >= _data.CloneCount;
}

void AoeAttackAbility::Play() {
    SetTrigger(_data.TriggerName);
    _hit = _context.OnAttackAnim.Subscribe([this] { Hit(); });
    // Only this event ends the attack; neither elapsed time nor the hit does.
    _ended = _context.OnEndAttackAnim.Subscribe([this] { _isPlaying = false; });
    StartCooldown(_data.Cooldown);
    _isPlaying = true;
    TurnToEnemy();
    CreateMarker();
}

void AoeAttackAbility::DoUpdate(float delta) {
    _elapsed += delta;
    // With a delay of 0.5, the circle is half full at 0.25 seconds and stays full from 0.5 on. A
    // delay of zero takes the second branch, so nothing is divided by it.
    if (_circleVision) _circleVision->UpdateInsideCircle(_elapsed < _data.AoeDelay ? _elapsed / _data.AoeDelay : 1);
    // The flag lets the effect appear once per attack, on the first update at or past its delay.
    if (_wasShowStartEffect || _elapsed < _data.StartEffectDelay) return;
    _wasShowStartEffect = true;
    EffectController::Instance().Spawn(_data.KillEffect, nullptr, Data().BuffPoint()->Position());
}

void AoeAttackAbility::Clear(bool onDestroy) {
    if (!onDestroy) Data().TransformRotator().EndRotation();
    _hit = {};
    _ended = {};
    _wasShowStartEffect = false;
    _elapsed = 0;
    // Removes the marker of an attack that is cleared before its hit; after a hit there is none
    // left.
    DestroyMarker();
}

void AoeAttackAbility::CreateMarker() {
    _circleVisionGO = CloneFactory::CreateRobotConeGameObject(Data(), _data.CircleVisionPrefab);
    _circleVision = _circleVisionGO->Get<AoeCircleVision>();
    // A prefab without this component still serves as a marker, but is neither sized nor filled.
    if (!_circleVision) return;
    // The circle is sized by diameter: a damage radius of 3 gives 6.
    _circleVision->UpdateExternalCircle(_data.DamageInRadiusData.Radius * 2);
    _circleVision->UpdateInsideCircle(0);
}

void AoeAttackAbility::DestroyMarker() {
    if (_circleVisionGO) _circleVisionGO->Destroy();
    _circleVisionGO = nullptr;
}

void AoeAttackAbility::Hit() {
    // The centre is read at the moment of the hit, not when the attack began.
    _damageRule.Damage({.CenterPoint = Data().PositionHolder().GetPosition()});
    DestroyMarker();
}

}  // namespace game
