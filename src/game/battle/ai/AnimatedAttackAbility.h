#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "game/battle/ai/Ability.h"
#include "game/battle/units/ITargetData.h"

namespace game {

class Weapon;

/// Base of the attacks on the enemy in reach that last as long as their animation, whose event lands the hit.
class AnimatedAttackAbility : public Ability {
public:
    using Ability::Ability;

    /// A unit that cannot hit its enemy now takes the nearest one instead.
    bool IsAvailable() final;
    bool IsPlay() final { return _isPlaying && IsAlive(); }
    void Clear(bool onDestroy) override;

    bool CanAttack() const { return IsAlive() && IsReadyToUse() && HasEnemyInReach(); }

protected:
    /// `cooldown` is seconds from now.
    void StartAttack(std::string_view triggerName, float cooldown);

    /// It is skipped when the enemy has died or left reach in the meantime.
    virtual void Hit(const Target& enemy) = 0;

private:
    bool HasEnemyInReach() const;
    const Weapon* CurrentWeapon() const;

    bool _isPlaying = false;
    Subscription _hit;
    Subscription _ended;
};

}  // namespace game
