/*
 * Turns its object step by step from the rotation it had when asked to the one requested, until
 * progress reaches 1.
 */
#include "game/framework/TransformRotator.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(TransformRotator);

void TransformRotator::Describe(Fields& fields) {
    fields.Require("_speed", _speed);
}

void TransformRotator::SetRotation(Quat newRotation) {
    // A request made during a turn starts afresh from the rotation reached so far.
    _oldRotation = Owner().Rotation();
    _newRotation = newRotation;
    _progress = 0;
    _isRotate = true;
}

void TransformRotator::Update(float delta) {
    if (!_isRotate) return;
    // At a speed of 2 each second adds 2, so a turn takes about half a second, however wide it is.
    _progress += _speed * delta;
    Owner().SetRotation(Slerp(_oldRotation, _newRotation, _progress));
    if (_progress >= 1) EndRotation();
}

}  // namespace game
