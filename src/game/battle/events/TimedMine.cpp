/*
 * Adds a visible countdown between arming and explosion. Once the mine is armed, each update
 * advances the countdown, and when it is over the mine explodes. Until then the label shows the
 * whole seconds left, and the ripple animation starts near the end.
 */
#include "game/battle/events/TimedMine.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(TimedMine);

void TimedMine::Describe(Fields& fields) {
    Mine::Describe(fields);
    fields.Add("_lifeTime", _lifeTime);
    fields.Add("_rippleLeftTime", _rippleLeftTime);
    fields.Require("_leftTimeText", _leftTimeText);
    fields.Require("_scaleUpLeftTimeText", _scaleUpLeftTimeText);
    fields.Require("_animator", _animator);
    fields.Require("_rippleBoolAnimationParametrName", _rippleBoolAnimationParametrName);
}

void TimedMine::TryUse(bool isForce) {
    // While the countdown runs only a forced try passes, and the base still refuses a mine that is
    // not armed.
    if (isForce || !_lifeTimeLogic.IsWait()) Mine::TryUse(isForce);
}

void TimedMine::OnInit() {
    Display(static_cast<int>(std::ceil(_lifeTime)));
    SetRipple(false);
}

void TimedMine::Update(float delta) {
    Mine::Update(delta);
    if (!IsActivated()) return;
    _lifeTimeLogic.TryUpdateWait(delta);
    if (!_lifeTimeLogic.IsWait()) {
        TryUse(/*isForce=*/false);
        // Exploding destroys the mine, so the label and the animator are not touched again.
        return;
    }

    const float leftTime = _lifeTime - _lifeTimeLogic.CurrentWaitTime();
    if (!_isStartRipple && leftTime <= _rippleLeftTime) SetRipple(true);
    // Rounded up: with a lifetime of 3 and 0.4 waited, 2.6 is left and the label stays at 3; after
    // 1 second it turns to 2. The text is set and scaled only when the number changes.
    if (const int seconds = static_cast<int>(std::ceil(leftTime)); seconds != _displayTime) {
        Display(seconds);
        _scaleUpLeftTimeText->ScaleUpAndDown();
    }
}

void TimedMine::SetRipple(bool isRipple) {
    _isStartRipple = isRipple;
    _animator->SetBool(_rippleBoolAnimationParametrName, isRipple);
}

void TimedMine::Display(int seconds) {
    _displayTime = seconds;
    _leftTimeText->SetText(std::to_string(seconds));
}

}  // namespace game
