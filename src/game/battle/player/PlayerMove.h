#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/battle/units/IPositionHolder.h"

namespace engine {
class Body;
class Joystick;
}  // namespace engine

namespace game {

class IAnimatorHolder;
class IGetCurrentAttackLogic;

/// Walks the player by the joystick. A player who stands turns towards whatever there is to attack.
class PlayerMove : public Component, public IPositionHolder {
public:
    void Describe(Fields& fields) override;

    /// From now on the joystick is also switched off while a window or a popup shows.
    void Init(Ref<IAnimatorHolder> animatorHolder, Ref<Body> rigidbody, Ref<Collider> collider,
              Ref<IGetCurrentAttackLogic> currentAttackLogic);

    void EnableOrDisableJoystickControl(bool isEnable);

    /// While the player lies dead, windows that come and go leave the joystick off and the body as it fell.
    void SetLyingDead(bool isLyingDead) { _isLyingDead = isLyingDead; }

    /// Adds that share of `baseSpeed`, and paces the run animation to the result.
    void AddCurrentSpeedInPercent(float baseSpeed, float percentChange);

    Vec3 GetPosition() const override { return Position(); }
    Vec3 GetForward() const override { return Owner().Forward(); }
    Object& GetTransform() const override { return Owner(); }
    Vec3 GetAttackPosition(Vec3 from) const override;
    void SetPosition(Vec3 position) override { Owner().SetPosition(position); }

    float StartSpeed = 5;
    bool IsMoving = false;

private:
    void Update(float delta) override;
    void PhysicsStep(float delta) override;

    void UpdateWindowGate();
    void TurnToTarget(float delta);
    void Turn(Vec3 direction, float delta);
    void Play(std::string_view state) const;

    Curve speedRunAnimationVersusSpeed = Curve::Constant(1);
    float turnSmoothTime = 0.1f;
    Ref<Joystick> joystick;
    Ref<Body> _rigidbody;
    Ref<Collider> _collider;
    Ref<IGetCurrentAttackLogic> _getCurrentAttackLogic;
    float _currentSpeed = 0;
    float turmSmoothVelocity = 0;
    bool canMove = true;
    Ref<IAnimatorHolder> _animatorHolder;
    bool _controlByJoystick = false;
    bool _isHideTutorialMove = false;
    bool _isLyingDead = false;
    Vec3 _input;  ///< The velocity that the joystick last asked for.
};

}  // namespace game
