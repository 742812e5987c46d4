#include "game/battle/ai/AnimatedAttackAbility.h"

#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/framework/TransformRotator.h"

namespace game {

bool AnimatedAttackAbility::HasEnemyInReach() const {
    return EnemyData().HasEnemy() && Data().IsNearEnemy();
}

bool AnimatedAttackAbility::IsAvailable() {
    return CanAttack() || (TryTakeNearestEnemy() && CanAttack());
}

void AnimatedAttackAbility::StartAttack(std::string_view triggerName, float cooldown) {
    SetTrigger(triggerName);
    _hit = _context.OnAttackAnim.Subscribe([this] {
        if (HasEnemyInReach()) Hit(EnemyData().Enemy());
    });
    _ended = _context.OnEndAttackAnim.Subscribe([this] { _isPlaying = false; });
    _isPlaying = true;
    StartCooldown(cooldown);
}

void AnimatedAttackAbility::Clear(bool) {
    _isPlaying = false;
    Data().TransformRotator().EndRotation();
    _hit = {};
    _ended = {};
}

}  // namespace game
