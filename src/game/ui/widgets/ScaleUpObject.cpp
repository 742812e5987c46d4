/*
 * Scales an object between a small and a large size, and can switch a list of other objects on and
 * off with it. The timed methods go through GlideTo and the instant ones through JumpTo, so a new
 * call takes over from a running tween. All of them read their figures through Data.
 */
#include "game/ui/widgets/ScaleUpObject.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/Tween.h"
#include "game/framework/TransformExtensions.h"
#include "game/scene/EffectController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(ScaleUpObject);

void ScaleUpObject::Describe(Fields& fields) {
    fields.Add("_type", _type);
    fields.Add("_timeScaleUp", _data.TimeScaleUp);
    fields.Add("_fromScaleUp", _data.FromScaleUp);
    fields.Add("_toScaleUp", _data.ToScaleUp);
    fields.Add("_animationCurve", _data.EaseCurve);
    fields.Add("_isHide", _isHide);
    fields.Add("_hideObjects", _hideObjects);
    fields.Add("_scaleUpEffectData", _scaleUpEffectData);
}

const ScaleUpObjectData& ScaleUpObject::Data() const {
    return _type == ScaleUpObjectType::ButtonClick ? Facade::Settings().ButtonClickScaleUpObjectData : _data;
}

void ScaleUpObject::ScaleUp() {
    // The objects come on before the growth starts, whereas ScaleDown leaves them on until the
    // shrink has ended.
    SetHideObjectsActive(true);
    GlideTo(Data().ToScaleUp).Eased(Data().EaseCurve).Then([this] {
        if (_scaleUpEffectData.Validate(false)) EffectController::Instance().Spawn(_scaleUpEffectData);
    });
}

void ScaleUpObject::ScaleDown() {
    GlideTo(Data().FromScaleUp).Eased(Data().EaseCurve).Then([this] { SetHideObjectsActive(false); });
}

// Spawns no effect, as that belongs to the end of the tween in ScaleUp.
void ScaleUpObject::ForceScaleUp() {
    JumpTo(Data().ToScaleUp);
    SetHideObjectsActive(true);
}

void ScaleUpObject::ForceScaleDown() {
    JumpTo(Data().FromScaleUp);
    SetHideObjectsActive(false);
}

void ScaleUpObject::ScaleUpAndDown() {
    // Back to the small scale first, so that a repeated call restarts the pulse instead of growing
    // from a size in between.
    ClearScaleUpAndDown();
    GlideTo(Data().ToScaleUp).Then([this] { GlideTo(Data().FromScaleUp).Eased(Data().EaseCurve); });
}

Tween ScaleUpObject::GlideTo(Vec3 scale) {
    Tween::CancelAll(Owner());
    // One way takes half of the time for both: 0.25 gives 0.125 seconds, for a lone ScaleUp too.
    return Tween::Scale(Owner(), scale, Data().TimeScaleUp / 2).Unscaled();
}

void ScaleUpObject::JumpTo(Vec3 scale) {
    Tween::CancelAll(Owner());
    Owner().SetLocalScale(scale);
}

void ScaleUpObject::SetHideObjectsActive(bool isActive) {
    if (_isHide) TransformExtensions::SetActive(_hideObjects, isActive);
}

}  // namespace game
