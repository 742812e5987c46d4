#pragma once

#include "engine/scene/Component.h"
#include "game/battle/units/IUnitAnimEvents.h"
#include "game/framework/Prelude.h"

namespace game {

/// A unit's body: its model, its hit points and where its weapons hang. It shares an object with its animator, whose
/// attack events it passes on.
class Armor : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<IUnitAnimEvents> animEvents) { _animEvents = animEvents; }

    virtual float Hp() const { return _hp; }
    Object& WeaponParent() const { return *_weaponParent; }
    const Ref<Object>& BalloonBackpackPoint() const { return _balloonBackpackPoint; }
    engine::Animator& Animator() const { return *_animator; }

    void AttackAnim();
    void EndAttackAnim();

private:
    void OnAnimationEvent(std::string_view name) override;

    float _hp = 0;
    Ref<Object> _weaponParent;
    Ref<engine::Animator> _animator;
    Ref<Object> _balloonBackpackPoint;
    Ref<IUnitAnimEvents> _animEvents;
};

/// An armour that grows with the player's own.
class RobotArmor : public Armor {
public:
    void Describe(Fields& fields) override;
    float Hp() const override;

private:
    float _hpMultiplier = 1;
};

}  // namespace game
