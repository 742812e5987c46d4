#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "game/battle/equipment/Equipment.h"
#include "game/progression/wardrobe/IWardrobeItem.h"

namespace game {

class Pet;

/// What skins, base skins and pets have in common: a look, and the ways to own it.
struct WardrobeItemAsset : Asset {
    void Describe(Fields& fields) override;

    std::string Id;  ///< Its key in the save.
    std::string Name;
    bool Default = false;  ///< Stands for no skin or no pet, and is always owned.
    bool AvailableAtStart = false;
    WardrobeItemReceiptType ReceiptType = WardrobeItemReceiptType::None;
    bool CanBuy = false;
    ItemInstance Cost;
    bool CanGetForRV = false;
    int GetForRVCount = 0;  ///< Videos needed.
    const Sprite* Icon = nullptr;
    Template<> RenderPrefab;  ///< Its model on the carousel.
};

struct SkinAsset : WardrobeItemAsset {};

struct PlayerSkinAsset : SkinAsset {
    void Describe(Fields& fields) override;

    Template<game::Armor> Armor;  ///< Only the look counts, not the hit points.
};

/// Its scenery is named by the scene's `BaseSkinChanger`s.
struct BaseSkinAsset : SkinAsset {};

struct PetAsset : WardrobeItemAsset {
    void Describe(Fields& fields) override;

    float CheckFollowTargetDistance = 1.5f;
    Template<Pet> Prefab;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
};

/// Both lists are in the order shown.
struct SkinAssetDB : Asset {
    void Describe(Fields& fields) override;

    std::vector<const PlayerSkinAsset*> Skins;
    std::vector<const BaseSkinAsset*> BaseSkins;
};

struct PetAssetDB : Asset {
    void Describe(Fields& fields) override;

    /// The first with that id, or null.
    const PetAsset* TryGetPetAssetById(std::string_view id) const;

    std::vector<const PetAsset*> Pets;  ///< In the order shown.
};

}  // namespace game
