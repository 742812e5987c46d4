#pragma once

#include "game/battle/buffs/HealthBuff.h"
#include "game/battle/equipment/Equipment.h"

namespace game {

class Drone;

struct DroneBuffAsset : BuffAsset {
    void Describe(Fields& fields) override;

    bool FollowPlayer = true;  ///< Otherwise it circles over the arena.
    Template<Drone> Prefab;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
    game::RegenData RegenData;
};

/// Launches a drone, and lasts until that dies. `Duration` only says for how long its record outlives a purge.
class DroneBuff : public HealthBuff<DroneBuffAsset> {
public:
    using HealthBuff::HealthBuff;

    bool IsFinished() const override;
    void Activate() override;
    void Deactivate() override;

private:
    Ref<Drone> _drone;
    Ref<Object> _followPoint;
};

}  // namespace game
