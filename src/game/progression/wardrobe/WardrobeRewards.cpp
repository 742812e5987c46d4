// The rewards that give a skin, a base skin or a pet, and put it on at once.
#include "engine/content/Fields.h"
#include "game/economy/rewards/RewardData.h"
#include "game/progression/wardrobe/PetsController.h"
#include "game/progression/wardrobe/SkinsController.h"

namespace game {

namespace {

// One body for skins and base skins: any Controller fits that has Instance, TryGetSkin and
// ActivateSkin for its AssetKind.
template <class Controller, class AssetKind>
class GiveSkinRewardData : public RewardData {
public:
    void Describe(Fields& fields) override { fields.Add("_skinAsset", _skinAsset); }

    // False when no asset is set, when the controller does not find the skin, or when it is
    // already owned.
    bool CanGet() override {
        const IWardrobeItem* skin = _skinAsset ? Controller::Instance().TryGetSkin(*_skinAsset) : nullptr;
        return skin && !skin->IsAvailable();
    }

    // Does not ask CanGet again, so a caller that wants to pass over owned skins has to ask first.
    void GiveReward() override {
        if (_skinAsset) Controller::Instance().ActivateSkin(*_skinAsset);
    }

private:
    const AssetKind* _skinAsset = nullptr;
};

class GivePlayerSkinRewardData : public GiveSkinRewardData<PlayerSkinsController, PlayerSkinAsset> {};
class GiveBaseSkinRewardData : public GiveSkinRewardData<BaseSkinsController, BaseSkinAsset> {};

// Follows the same pattern as the skin rewards, but stands apart from the template because
// PetsController calls its methods TryGetPet and ActivatePet.
class GivePetRewardData : public RewardData {
public:
    void Describe(Fields& fields) override { fields.Add("_petAsset", _petAsset); }

    bool CanGet() override {
        const PetData* pet = _petAsset ? PetsController::Instance().TryGetPet(*_petAsset) : nullptr;
        return pet && !pet->IsAvailable();
    }

    void GiveReward() override {
        if (_petAsset) PetsController::Instance().ActivatePet(*_petAsset);
    }

private:
    const PetAsset* _petAsset = nullptr;
};

}  // namespace

REGISTER_KIND(GivePlayerSkinRewardData);
REGISTER_KIND(GiveBaseSkinRewardData);
REGISTER_KIND(GivePetRewardData);

}  // namespace game
