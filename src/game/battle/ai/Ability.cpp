/*
 * Gives abilities their shared tools: cooldown, chance, animation triggers, turning and the choice
 * of an enemy. Nearly all of them reach the unit through the data of its AbilityUnitAI, while a
 * started cooldown enters the ability in that context's _cooling list.
 */
#include "game/battle/ai/Ability.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/framework/TransformExtensions.h"
#include "game/framework/TransformRotator.h"

namespace game {

bool Ability::IsCheckChance() const {
    return Random().Value() <= _chance;
}

bool Ability::DoUpdateCooldown(float delta) {
    // Stopping at exactly zero makes the test below reliable: 0.1 seconds left less a frame of
    // 0.25 gives 0, not -0.15.
    _cooldown = std::max(_cooldown - delta, 0.0f);
    _isCooling = _cooldown != 0;
    return _isCooling;
}

void Ability::StartCooldown(float seconds) {
    _cooldown = seconds;
    // A restart during a cooldown replaces the seconds but must not add a second entry, or the
    // time would be counted down twice.
    if (!std::exchange(_isCooling, true)) _context._cooling.push_back(this);
}

IAbilityUnitData& Ability::Data() const {
    return _context.Data();
}

AbstractEnemyData& Ability::EnemyData() const {
    return Data().EnemyData();
}

bool Ability::IsAlive() const {
    return !Data().Health().IsDie();
}

void Ability::SetTrigger(std::string_view name) const {
    Data().AnimatorHolder().SetTrigger(name);
}

void Ability::TurnTo(Vec3 point) const {
    const auto rotation = TransformExtensions::TryGetTargetRotation(Data().PositionHolder().GetTransform(), point);
    // Without a rotation the unit keeps its present one.
    if (rotation) Data().TransformRotator().SetRotation(*rotation);
}

void Ability::TurnToEnemy() const {
    if (EnemyData().HasEnemy()) TurnTo(EnemyData().PeekEnemy()->PositionHolder().GetPosition());
}

bool Ability::TryTakeNearestEnemy() const {
    const Target nearest = Data().GetNearestEnemy();
    if (nearest) EnemyData().SetEnemy(nearest);
    return nearest != nullptr;
}

}  // namespace game
