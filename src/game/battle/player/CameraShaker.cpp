/*
 * Shakes with two tweens: one swings in a loop, and the other lowers its target angle to zero.
 * `Init` must run first to store the rotation at rest.
 */
#include "game/battle/player/CameraShaker.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"

namespace game {

REGISTER_KIND(CameraShaker);

void CameraShaker::Describe(Fields& fields) {
    fields.Add("_shakeAmount", _shakeAmount);
    fields.Add("_shakePeriodTime", _shakePeriodTime);
    fields.Add("_dropOffTime", _dropOffTime);
    fields.Add("_axis", _axis);
}

void CameraShaker::Shake() {
    Tween::CancelAll(Owner());
    // A cancelled swing can leave the owner tilted, so each shake starts again from rest.
    Owner().SetLocalRotation(_defaultLocalRotation);
    const Tween swing = Tween::Rotate(Owner(), _axis, _shakeAmount, _shakePeriodTime).Eased(Ease::Shake).Loop();
    const auto narrowSwing = [swing](float degrees) { swing.SetTarget(degrees); };
    Tween::Value(Owner(), _shakeAmount, 0, _dropOffTime, narrowSwing).Eased(Ease::OutQuad);
}

}  // namespace game
