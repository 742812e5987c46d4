#pragma once

#include "engine/core/Colour.h"
#include "game/battle/equipment/Equipment.h"

namespace game {

class Clone;
struct ItemAsset;

/// The clone that a balloon makes. Times are seconds.
struct ItemToCloneData {
    void Describe(Fields& fields);

    const game::ItemAsset* ItemAsset = nullptr;
    Template<Clone> Prefab;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
    float Duration = 60;  ///< How long one balloon lasts in a capsule.
    float FirstSpawnInterval = 1;
    float SpawnInterval = 0;
    Colour FillCapsuleColor;
    int Priority = 0;            ///< A store gives up the highest first.
    float HpMultiplayer = 1;     ///< Of the hit points of the player's armour.
    float DamageMultiplier = 1;  ///< Of the damage of the player's weapons.
};

}  // namespace game
