#pragma once

#include "engine/scene/Component.h"
#include "game/battle/damage/DamageRule.h"
#include "game/battle/units/UnitData.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

/// A trigger that takes a share of the hit points of whoever steps in, and again and again while they stay.
class SimpleTrap : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float _checkTime = 0.25f;

    void OnStart() override { Restart(); }
    void OnDisable() override { _units.clear(); }
    void Update(float delta) override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    void Restart();
    void Tick();
    void Hit(const std::shared_ptr<UnitData>& unit) const;

    float _percentMaxHpDamage = 0.1f;  ///< A fraction.
    Template<CustomEffect> _hitEffect;
    TrapDamageRule _trapDamageRule;
    Units _units;
    WaitTimeLogic _waitTimeLogic;
};

}  // namespace game
