/*
 * Plays an attack whose hit and end are both set by events of the unit's animation. IsAvailable
 * may change the unit's enemy, StartAttack pulls the trigger and listens for the two events, and
 * Clear stops listening and ends the turning.
 */
#include "game/battle/ai/AnimatedAttackAbility.h"

#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/framework/TransformRotator.h"

namespace game {

bool AnimatedAttackAbility::HasEnemyInReach() const {
    return EnemyData().HasEnemy() && Data().IsNearEnemy();
}

const Weapon* AnimatedAttackAbility::CurrentWeapon() const {
    const Ref<WeaponsHolder>& holder = Data().WeaponsHolder();
    return holder ? holder->CurrentWeapon() : nullptr;
}

bool AnimatedAttackAbility::IsAvailable() {
    if (CanAttack()) return true;
    // Noted before the search, which may replace the enemy and, by drawing another weapon, the
    // reach as well.
    const Target held = EnemyData().Enemy();
    const Weapon* weapon = CurrentWeapon();
    if (!TryTakeNearestEnemy()) return false;
    // With the same enemy and the same weapon the test would read what it has just read.
    if (held && EnemyData().Enemy() == held && CurrentWeapon() == weapon) return false;
    return CanAttack();
}

void AnimatedAttackAbility::StartAttack(std::string_view triggerName, float cooldown) {
    SetTrigger(triggerName);
    _hit = _context.OnAttackAnim.Subscribe([this] {
        if (HasEnemyInReach()) Hit(EnemyData().Enemy());
    });
    // Only the flag drops here. The subscriptions last until Clear, which the unit's mind calls
    // before its next choice.
    _ended = _context.OnEndAttackAnim.Subscribe([this] { _isPlaying = false; });
    _isPlaying = true;
    // The cooldown runs alongside the animation: with 2 seconds of it and an animation of 1.5,
    // half a second is left at the end.
    StartCooldown(cooldown);
}

void AnimatedAttackAbility::Clear(bool) {
    _isPlaying = false;
    Data().TransformRotator().EndRotation();
    _hit = {};
    _ended = {};
}

}  // namespace game
