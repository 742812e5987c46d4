#pragma once

#include "game/battle/equipment/Equipment.h"

namespace game {

class Turret;

/// The turret that a building puts up.
struct SpawnTurretData {
    void Describe(Fields& fields);

    Template<Turret> Prefab;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
};

}  // namespace game
