/*
 * Splits walking between two callbacks: Update turns the joystick's deflection into a velocity and
 * a rotation, and PhysicsStep moves the body by that velocity and switches the animation. They
 * share _controlByJoystick and _input, and canMove stops both. While the stick rests, Update turns
 * the player towards a target named by the current attack logic. Init has to run before the first
 * update, since it supplies the objects used there.
 */
#include "game/battle/player/PlayerMove.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/Joystick.h"
#include "game/battle/ai/IAnimatorHolder.h"
#include "game/battle/player/AbstractAttackLogic.h"
#include "game/framework/Helper.h"
#include "game/progression/tutorial/ShowMoveTutorialUI.h"
#include "game/ui/windows/PopupWindowsController.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(PlayerMove);

namespace {

constexpr float DeadZone = 0.1f;

}  // namespace

void PlayerMove::Describe(Fields& fields) {
    fields.Add("StartSpeed", StartSpeed);
    fields.Add("speedRunAnimationVersusSpeed", speedRunAnimationVersusSpeed);
    fields.Add("turnSmoothTime", turnSmoothTime);
    fields.Add("joystick", joystick);
}

void PlayerMove::Init(Ref<IAnimatorHolder> animatorHolder, Ref<Body> rigidbody, Ref<Collider> collider,
                      Ref<IGetCurrentAttackLogic> currentAttackLogic) {
    _animatorHolder = animatorHolder;
    _rigidbody = rigidbody;
    _collider = collider;
    _getCurrentAttackLogic = currentAttackLogic;
    _currentSpeed = StartSpeed;
    if (!joystick) Log::Error("joystick is null");

    Listen(PopupWindowsController::OnPopupWindowCountUpdated(), [this] { UpdateWindowGate(); });
    Listen(UIWindowsController::OnCurrentWindowUpdated(), [this] { UpdateWindowGate(); });
    // The events report changes only, so a window that is already open has to be noticed here.
    UpdateWindowGate();
}

void PlayerMove::UpdateWindowGate() {
    // Even switching the joystick off plays Idle, so a dead player must not get as far as the call
    // below.
    if (_isLyingDead) return;
    EnableOrDisableJoystickControl(!UIWindowsController::Instance().HasWindow() &&
                                   !PopupWindowsController::Instance().HasActiveWindows());
}

void PlayerMove::EnableOrDisableJoystickControl(bool isEnable) {
    // Cleared on enabling as well, so that no earlier deflection carries over.
    if (joystick) joystick->Clear();
    _controlByJoystick = false;
    canMove = isEnable;
    if (isEnable) return;
    IsMoving = false;
    Play("Idle");
}

void PlayerMove::AddCurrentSpeedInPercent(float baseSpeed, float percentChange) {
    // Changes add up rather than compound: from 5, two calls with base 5 and 20 percent give 6,
    // then 7. The same percentage negated takes one back.
    _currentSpeed += baseSpeed * percentChange / 100;
    if (Animator* animator = _animatorHolder->GetAnimator()) {
        animator->SetFloat("runMultiplier", speedRunAnimationVersusSpeed(_currentSpeed));
    }
}

Vec3 PlayerMove::GetAttackPosition(Vec3 from) const {
    return _collider->ClosestPoint(from);
}

void PlayerMove::Update(float delta) {
    if (!canMove || !joystick) return;
    const Vec3 deflection(joystick->Horizontal(), 0, joystick->Vertical());
    _controlByJoystick = glm::length(deflection) >= DeadZone;
    if (_controlByJoystick) {
        // The deflection is not normalised, so a half push of 0.5 at speed 5 walks at 2.5.
        _input = deflection * _currentSpeed;
        Turn(deflection, delta);
    } else {
        TurnToTarget(delta);
    }
}

void PlayerMove::PhysicsStep(float delta) {
    if (!canMove || !joystick) return;
    if (_controlByJoystick) _rigidbody->MovePosition(Position() + _input * delta);
    // Going on only when the state changes keeps Play from being called at every physics step.
    if (IsMoving == _controlByJoystick) return;
    IsMoving = _controlByJoystick;
    Play(IsMoving ? "Run" : "Idle");
    // The exchange returns the old value, so the finger is hidden on the first walk only.
    if (IsMoving && !std::exchange(_isHideTutorialMove, true)) ShowMoveTutorialUI::Instance().HideTutorialFinger();
}

void PlayerMove::TurnToTarget(float delta) {
    const AbstractAttackLogic& logic = _getCurrentAttackLogic->Logic();
    if (!logic.CanRotateUnitInIdle()) return;
    const Targets targets = logic.TryGetPossibleTargets();
    if (targets.empty()) return;
    Turn(Normalised(targets.front()->PositionHolder().GetAttackPosition(Position()) - Position()), delta);
}

void PlayerMove::Turn(Vec3 direction, float delta) {
    const float current = Yaw(Owner().Rotation());
    // DeltaAngle picks the short way round: from 350 to a wanted 10 the target becomes 370, a turn
    // of 20 degrees instead of 340 back.
    const float target = current + DeltaAngle(current, glm::degrees(std::atan2(direction.x, direction.z)));
    // The smoothing velocity is kept between frames, and is shared by turns from the stick and
    // turns towards a target.
    const float yaw = SmoothDamp(current, target, turmSmoothVelocity, turnSmoothTime, delta);
    if (Helper::IsFinite(yaw)) Owner().SetRotation(AngleAxis(yaw, Axis::Up));
}

void PlayerMove::Play(std::string_view state) const {
    // The holder may still be empty, as the joystick can be switched off before Init.
    if (Animator* animator = _animatorHolder ? _animatorHolder->GetAnimator() : nullptr) animator->Play(state);
}

}  // namespace game
