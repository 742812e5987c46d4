/*
 * Pairs each pet asset in the catalogue with its saved state, and keeps the current pet, its id in
 * the save and the unit in the scene in step. Init chooses and spawns the first one; later changes
 * go through TryReplacePet. Lookups can come before Init, so the list is built by whichever call
 * needs it first.
 */
#include "game/progression/wardrobe/PetsController.h"

#include "engine/core/Log.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/pet/Pet.h"
#include "game/battle/pet/SpawnPetData.h"
#include "game/battle/player/Player.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(PetsController);

void PetsController::Init() {
    InitWrappers();
    // Comes before the choice, so that pets owned from the start can take part in it.
    for (const auto& pet : _pets) pet->TryActivateAtStart();
    _currentPet = ChooseCurrentItem(_pets, Facade::State().PetStates.CurrentPet);
    if (!_currentPet) return;
    // Here listeners are told before the unit is spawned, but in TryReplacePet after it.
    OnCurrentPetChanged.Raise();
    TrySpawnPet(*_currentPet);
}

void PetsController::InitWrappers() {
    // Init and FindPet both come here; without this test a second call would list the pets twice.
    if (!_pets.empty()) return;
    const PetAssetDB* catalogue = AssetsManager::PetAssetDB();
    if (!catalogue) {
        Log::Error("PetsController: the pet catalogue is missing");
        return;
    }
    PetStates& states = Facade::State().PetStates;
    for (const PetAsset* asset : catalogue->Pets) {
        // Has to be owned by a shared_ptr, because TrySpawnPet calls shared_from_this, which
        // throws otherwise.
        if (asset) _pets.push_back(std::make_shared<PetData>(*asset, states.GetOrCreateNew(asset->Id)));
    }
}

void PetsController::TryReplacePet(PetData& petData) {
    if (!petData.IsAvailable() || &petData == _currentPet) return;
    _currentPet = &petData;
    Facade::State().PetStates.CurrentPet = petData.Id();
    TrySpawnPet(petData);
    OnCurrentPetChanged.Raise();
}

PetData* PetsController::FindPet(const PetAsset& petAsset) {
    // Rewards left over from a quest or a season are given earlier in the start-up than `Init`.
    InitWrappers();
    // Matches the asset by address, not by id.
    return FindWardrobeItem(_pets, [&](const PetData& pet) { return &pet.Asset == &petAsset; });
}

PetData* PetsController::TryGetPet(const PetAsset& petAsset) {
    PetData* pet = FindPet(petAsset);
    if (!pet) Log::Error("PetsController: can not found pet with id {}", petAsset.Id);
    return pet;
}

void PetsController::ActivatePet(const PetAsset& petAsset) {
    PetData* pet = FindPet(petAsset);
    if (!pet || pet->IsAvailable()) return;
    pet->Activate();
    TryReplacePet(*pet);
}

void PetsController::TrySpawnPet(PetData& pet) {
    if (!pet.IsAvailable()) return;
    Player& player = GameController::Instance().Player();
    PetsHolder& holder = player.PetsHolder();
    if (holder.Pet) holder.Pet->Owner().Destroy();
    // Emptied at once, because the default pet returns below without a new unit and the player
    // then walks alone.
    holder.Pet = nullptr;
    if (pet.Asset.Default) return;

    pet.SetFollower(&player.Data()->PositionHolder());
    holder.Pet = CloneFactory::CreatePet({.Prefab = pet.Asset.Prefab,
                                          .SpawnPosition = holder.PetPoint->Position(),
                                          .Armor = pet.Asset.Armor,
                                          .Weapons = pet.Asset.Weapons,
                                          .FollowTarget = holder.PetPoint,
                                          .PetData = std::static_pointer_cast<PetData>(pet.shared_from_this())});
}

}  // namespace game
