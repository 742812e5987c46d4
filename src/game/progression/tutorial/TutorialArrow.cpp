/*
 * Moves and turns the tutorial arrow. Init gives it the player, SetContent a target, and from then
 * on Update moves and turns it each frame until Clear. Nearness, measured between player and
 * target, drives both steps: far away the arrow keeps by the player and points, close by it hovers
 * at the target. The owner carries position and heading, while the child view carries the local
 * offset and roll.
 */
#include "game/progression/tutorial/TutorialArrow.h"

#include <stdexcept>

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(TutorialArrow);

void TutorialArrowData::Describe(Fields& fields) {
    fields.Add("DefaultChangeOffsetDistance", DefaultChangeOffsetDistance);
    fields.Add("LongChangeOffsetDistance", LongChangeOffsetDistance);
    fields.Add("ZRotation", ZRotation);
    fields.Add("DefaultStartOffset", DefaultStartOffset);
    fields.Add("NearStartOffset", NearStartOffset);
}

float TutorialArrowData::GetChangeOffsetDistance(TutorialArrowRange range) const {
    switch (range) {
        // None falls back to the default distance. A value outside the enum reaches the throw
        // below.
        case TutorialArrowRange::None:
        case TutorialArrowRange::Default:
            return DefaultChangeOffsetDistance;
        case TutorialArrowRange::Long:
            return LongChangeOffsetDistance;
    }
    throw std::out_of_range("range");
}

void TutorialArrow::Describe(Fields& fields) {
    fields.Require("_view", _view);
    fields.Add("_moveSpeed", _moveSpeed);
    fields.Add("_rotationSpeed", _rotationSpeed);
    fields.Add("_offsetFromPlayer", _offsetFromPlayer);
    fields.Add("_offsetFromTarget", _offsetFromTarget);
    fields.Add("_data", _data);
}

void TutorialArrow::Init(Ref<Object> playerTransform) {
    _playerTransform = playerTransform;
    UpdateVisibility(false);
    _isInit = true;
}

// Init must have run, since the player's position is read here. The target and range are stored
// first because Rotate tests nearness with them, and the position is set before Rotate because the
// heading is taken from it. The forced turn makes the arrow start out facing its target instead of
// swinging round.
void TutorialArrow::SetContent(Ref<Object> target, TutorialArrowType type, TutorialArrowRange range) {
    _target = target;
    _type = type;
    _range = range;
    Owner().SetPosition(_playerTransform->Position() + _offsetFromPlayer);
    Rotate(0, /*isForce=*/true);
    UpdateVisibility(true);
}

void TutorialArrow::Clear() {
    _target = nullptr;
    UpdateVisibility(false);
}

void TutorialArrow::UpdateVisibility(bool isActive) {
    // Type None keeps the view hidden even while a target is set; the arrow still moves with the
    // player.
    _view->SetActive(isActive && _type == TutorialArrowType::Any);
}

void TutorialArrow::Update(float delta) {
    if (!_isInit || !_target) return;
    UpdateVisibility(true);
    Move(delta);
    Rotate(delta, /*isForce=*/false);
}

// Compares squares to spare a square root. With a distance of 5 and the target 3 and 4 away along
// two axes, 9 + 16 = 25 <= 25, so the edge itself counts as near.
bool TutorialArrow::IsNear() const {
    const float distance = _data.GetChangeOffsetDistance(_range);
    return SqrLength(_target->Position() - _playerTransform->Position()) <= distance * distance;
}

void TutorialArrow::Move(float delta) {
    const bool isNear = IsNear();
    const Vec3 goal =
        isNear ? _target->Position() + _offsetFromTarget : _playerTransform->Position() + _offsetFromPlayer;
    // The step is capped at speed times time: a speed of 10 over 0.02 s moves at most 0.2 units,
    // without passing the goal. The view's local offset below switches at once.
    Owner().SetPosition(MoveTowards(Position(), goal, _moveSpeed * delta));
    _view->SetLocalPosition(isNear ? _data.NearStartOffset : _data.DefaultStartOffset);
}

void TutorialArrow::Rotate(float delta, bool isForce) {
    const bool isNear = IsNear();
    // Rebuilding the rotation from the view's forward axis drops the old roll, so the roll below
    // is set afresh. Without this, a ZRotation of 30 would grow to 60, then 90, on successive
    // frames.
    const Quat unrolled = LookRotation(_view->LocalRotation() * Axis::Forward);
    _view->SetLocalRotation(unrolled * AngleAxis(isNear ? 0 : _data.ZRotation, Axis::Forward));

    const Vec3 direction = Normalised(_target->Position() - Position());
    if (isForce) {
        Owner().SetRotation(LookRotation(direction));
    } else if (isNear || direction != Vec3(0)) {
        const Quat goal = isNear ? _target->Rotation() : LookRotation(direction);
        // Turns by a share of the remaining angle: a speed of 5 over 0.02 s covers 0.1 of it, so
        // the turn slows as it closes in.
        Owner().SetRotation(Slerp(Owner().Rotation(), goal, _rotationSpeed * delta));
    }
}

}  // namespace game
