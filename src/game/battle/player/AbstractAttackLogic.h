#pragma once

#include "game/battle/units/ITargetData.h"

namespace game {

/// How the player fights with the weapon in hand. Each change of weapon brings a new one.
class AbstractAttackLogic {
public:
    virtual ~AbstractAttackLogic() = default;

    virtual void DoUpdate(float delta) = 0;
    virtual void EndAttack() = 0;
    virtual void AttackAnim() = 0;
    virtual void EndAttackAnim() = 0;
    virtual bool CanRotateUnitInIdle() const = 0;

    /// What is within the weapon's reach, in any direction.
    virtual Targets TryGetPossibleTargets() const = 0;

    /// Tells it that another has taken its place. If that happened inside one of its calls, it starts nothing more.
    void Retire() { _isRetired = true; }

protected:
    bool IsRetired() const { return _isRetired; }

private:
    bool _isRetired = false;
};

/// For a player who has nothing to fight with.
class DummyPlayerAttackLogic : public AbstractAttackLogic {
public:
    void DoUpdate(float /*delta*/) override {}
    void EndAttack() override {}
    void AttackAnim() override {}
    void EndAttackAnim() override {}
    bool CanRotateUnitInIdle() const override { return false; }
    Targets TryGetPossibleTargets() const override { return {}; }
};

class IGetCurrentAttackLogic {
public:
    virtual ~IGetCurrentAttackLogic() = default;
    virtual AbstractAttackLogic& Logic() const = 0;
};

}  // namespace game
