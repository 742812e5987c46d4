#pragma once

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/TeleportDestinationType.h"

namespace game {

class Drone;

/// What `CloneFactory` needs to make a drone.
struct SpawnDroneData {
    Template<Drone> Prefab;
    Vec3 SpawnPosition{0};
    Ref<Object> FollowPoint;
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::None;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
};

}  // namespace game
