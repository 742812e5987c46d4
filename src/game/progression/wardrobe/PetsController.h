#pragma once

#include "game/battle/pet/IPetData.h"
#include "game/framework/Singleton.h"
#include "game/progression/wardrobe/PetStates.h"
#include "game/progression/wardrobe/WardrobeItemData.h"

namespace game {

class PetData : public WardrobeItemData, public IPetData {
public:
    PetData(const PetAsset& asset, PetState& state) : WardrobeItemData(asset, state), Asset(asset) {}

    float CheckFollowTargetDistance() const override { return Asset.CheckFollowTargetDistance; }
    Ref<IPositionHolder> Follower() const override { return _follower; }
    void SetFollower(Ref<IPositionHolder> follower) { _follower = follower; }

    const PetAsset& Asset;

private:
    Ref<IPositionHolder> _follower;
};

/// The collection of pets, of which the current one walks with the player.
class PetsController : public Singleton<PetsController> {
public:
    /// Once in each scene, after the player.
    void Init();

    const WardrobeItems<PetData>& Pets() const { return _pets; }

    /// Null when none is owned.
    const PetData* CurrentPet() const { return _currentPet; }

    /// Brings it out in place of the current one, if it is owned.
    void TryReplacePet(PetData& petData);
    void TryBuyPet(PetData& petData) { petData.TryBuy(); }
    bool TryGetForAds(PetData& petData) { return petData.TryGetForAds("Pets"); }

    /// Null, with a logged error, for one that is not in the catalogue.
    PetData* TryGetPet(const PetAsset& petAsset);

    /// Makes it owned and brings it out. Nothing for one that is owned already.
    void ActivatePet(const PetAsset& petAsset);

    Event<> OnCurrentPetChanged;

private:
    void InitWrappers();
    PetData* FindPet(const PetAsset& petAsset);
    static void TrySpawnPet(PetData& pet);

    WardrobeItems<PetData> _pets;
    PetData* _currentPet = nullptr;
};

}  // namespace game
