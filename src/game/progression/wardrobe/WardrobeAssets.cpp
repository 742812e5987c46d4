/*
 * Describes the fields of the wardrobe's assets and the rules their content has to meet. The skin
 * and pet kinds add their own fields to the shared ones, and the two catalogues list the assets
 * that the controllers wrap.
 */
#include "game/progression/wardrobe/WardrobeAssets.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/pet/Pet.h"

namespace game {

REGISTER_KIND(PlayerSkinAsset);
REGISTER_KIND(BaseSkinAsset);
REGISTER_KIND(PetAsset);
REGISTER_KIND(SkinAssetDB);
REGISTER_KIND(PetAssetDB);

void WardrobeItemAsset::Describe(Fields& fields) {
    fields.Require("Id", Id);
    fields.Add("Name", Name);
    fields.Add("Default", Default);
    fields.Add("AvailableAtStart", AvailableAtStart);
    fields.Add("ReceiptType", ReceiptType);
    fields.Add("CanBuy", CanBuy);
    fields.Add("Cost", Cost);
    fields.Add("CanGetForRV", CanGetForRV);
    fields.Add("GetForRVCount", GetForRVCount);
    fields.Add("Icon", Icon);
    fields.Require("RenderPrefab", RenderPrefab);
    // The price matters only when CanBuy is set: with CanBuy false an empty Cost passes, with
    // CanBuy true it fails.
    fields.Check("Cost", !CanBuy || Cost.ItemAsset, "what can be bought needs a price");
}

void PlayerSkinAsset::Describe(Fields& fields) {
    // Describes the shared fields first; without this call the id, cost and model would be left
    // out.
    SkinAsset::Describe(fields);
    fields.Add("Armor", Armor);
    fields.Check("Armor", Default || Armor, "only the default skin can do without one");
}

void PetAsset::Describe(Fields& fields) {
    WardrobeItemAsset::Describe(fields);
    fields.Add("CheckFollowTargetDistance", CheckFollowTargetDistance);
    fields.Add("Prefab", Prefab);
    fields.Add("Armor", Armor);
    fields.Add("Weapons", Weapons);
    // A pet with a prefab but no armour fails unless it is the default, for which TrySpawnPet
    // returns before it uses either. Weapons may be empty.
    fields.Check("Prefab", Default || (Prefab && Armor), "only the default pet can do without a unit and an armour");
}

void SkinAssetDB::Describe(Fields& fields) {
    fields.Add("Skins", Skins);
    fields.Add("BaseSkins", BaseSkins);
}

void PetAssetDB::Describe(Fields& fields) {
    fields.Add("Pets", Pets);
}

const PetAsset* PetAssetDB::TryGetPetAssetById(std::string_view id) const {
    // The list can hold null entries, so each is tested before its id is read. A miss is not
    // logged.
    const auto found = std::ranges::find_if(Pets, [id](const PetAsset* pet) { return pet && pet->Id == id; });
    return found != Pets.end() ? *found : nullptr;
}

}  // namespace game
