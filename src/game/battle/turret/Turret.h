#pragma once

#include "game/battle/ai/AbilityUnit.h"
#include "game/battle/turret/TurretAIData.h"
#include "game/battle/units/HealthRegenLogic.h"

namespace game {

/// A gun of the player's that turns on the spot. It is in no registry, so nothing attacks it. Its hit points are its
/// building's ammunition: without any it sleeps, until it is respawned.
class Turret : public AbilityUnit {
public:
    void Describe(Fields& fields) override;

    /// Its armour fills `health`, so the owner sets that afterwards.
    void Init(CloneTargetType cloneTargetType, const Template<Armor>& armor, const WeaponTemplates& weapons,
              std::shared_ptr<Health> health);

    std::shared_ptr<TurretAIData> AIData() const { return std::static_pointer_cast<TurretAIData>(Data()); }
    game::HealthRegenLogics& HealthRegenLogics() { return _healthRegenLogics; }

private:
    void DoUpdate(float delta) override { _healthRegenLogics.UpdateHealthRegenLogics(delta); }

    Ref<TurretMove> _turretMove;
    Ref<WeaponAimEffect> _weaponAimEffect;
    game::HealthRegenLogics _healthRegenLogics;
};

}  // namespace game
