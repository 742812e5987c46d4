#pragma once

#include "game/battle/buffs/Buff.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/HealthRegenLogic.h"

namespace game {

/// Base of a buff that lasts as long as some hit points do. It keeps them in its record, and regenerates or drains
/// them.
template <class A>
class HealthBuff : public BuffOf<A>, public ICanRegen {
public:
    using BuffOf<A>::BuffOf;

    bool CanRegen() const override { return true; }

protected:
    void KeepHpInRecord(Health& health) {
        _healthChanges =
            health.OnHealthChanged.Subscribe([&health, state = this->_state] { state->Value = health.CurrentHp(); });
    }

    Subscription _healthChanges;
    const std::shared_ptr<HealthRegenLogic> _healthRegenLogic = std::make_shared<HealthRegenLogic>();
};

}  // namespace game
