#pragma once

#include "game/battle/ai/AbilityUnitData.h"

namespace game {

class TurretMove;
class WeaponAimEffect;

/// The record of a turret.
class TurretAIData : public AbilityUnitData {
public:
    TurretAIData(std::shared_ptr<game::Health> health, game::TurretMove& turretMove,
                 Ref<IAnimatorHolder> animatorHolder, game::CloneSide side, game::CloneTargetType cloneTargetType,
                 Ref<WeaponAimEffect> weaponAimEffect);

    game::TurretMove& TurretMove() const { return *_turretMove; }

    game::TransformRotator& TransformRotator() const override;
    bool CanBeDamagedByTrap() const override { return false; }

    /// Its reach is as far as it finds enemies.
    bool IsNearEnemy() override { return EnemyData().HasEnemy(); }

    /// The line shows only while the gun points at an enemy.
    void UpdateAimEffectVisibility(bool isVisible);

private:
    Ref<game::TurretMove> _turretMove;
    Ref<WeaponAimEffect> _weaponAimEffect;
};

}  // namespace game
