/*
 * Bundles a pet's prefab and starting place with the equipment and follow data that `Pet::Init`
 * takes.
 */
#pragma once

#include <memory>

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/TeleportDestinationType.h"

namespace game {

class IPetData;
class Pet;

/// What `CloneFactory` needs to make a pet.
struct SpawnPetData {
    Template<Pet> Prefab;
    Vec3 SpawnPosition{0};
    // The prefix reaches the type, whose name the member itself takes.
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::None;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
    Ref<Object> FollowTarget;
    std::shared_ptr<const IPetData> PetData;
};

}  // namespace game
