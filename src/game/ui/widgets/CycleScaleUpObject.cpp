/*
 * Runs the pulse as a looping tween on the owner, started at creation if _onAwake is set.
 */
#include "game/ui/widgets/CycleScaleUpObject.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"

namespace game {

REGISTER_KIND(CycleScaleUpObject);

void CycleScaleUpObject::Describe(Fields& fields) {
    fields.Add("_timeScaleUp", _timeScaleUp);
    fields.Add("_fromScaleUp", _fromScaleUp);
    fields.Add("_toScaleUp", _toScaleUp);
    fields.Add("_animationCurve", _animationCurve);
    fields.Add("_onAwake", _onAwake);
}

void CycleScaleUpObject::StartCycleScaleUpAndDown() {
    // Without this, a second start would leave two loops driving one scale. It also ends other
    // tweens of the owner.
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), _toScaleUp, _timeScaleUp / 2).Eased(_animationCurve).Unscaled().Loop();
}

void CycleScaleUpObject::ClearScaleUpAndDown() {
    Tween::CancelAll(Owner());
    // Cancelling may leave the scale midway, so it is set outright.
    Owner().SetLocalScale(_fromScaleUp);
}

void CycleScaleUpObject::OnCreate() {
    if (_onAwake) StartCycleScaleUpAndDown();
}

}  // namespace game
