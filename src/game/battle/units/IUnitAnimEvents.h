#pragma once

namespace game {

/// Hears the two moments of an attack's animation: the hit, and the end.
class IUnitAnimEvents {
public:
    virtual ~IUnitAnimEvents() = default;
    virtual void AttackAnim() = 0;
    virtual void EndAttackAnim() = 0;
};

}  // namespace game
