#include "game/battle/ai/Ability.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"

namespace game {

bool Ability::IsCheckChance() const {
    return Random().Value() <= _chance;
}

void Ability::DoUpdateCooldown(float delta) {
    _cooldown = std::max(_cooldown - delta, 0.0f);
}

IAbilityUnitData& Ability::Data() const {
    return _context.Data();
}

AbstractEnemyData& Ability::EnemyData() const {
    return Data().EnemyData();
}

}  // namespace game
