#pragma once

#include "game/battle/equipment/Weapon.h"

namespace game {

/// The mark on the floor that shows how far a sweeping blow reaches.
class RobotCone : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<MeshRenderer> _meshFilter;
};

/// Hits everything in a cone before the player, and shows that cone for as long as it is carried.
class RobotWeapon : public BonusWeapon {
public:
    void Describe(Fields& fields) override;

    Targets TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const override;
    Targets TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const override;

private:
    void Init() override;
    void Clear() override;

    Template<> _robotConePrefab;
    Ref<Object> _robotCone;
};

}  // namespace game
