/*
 * Fills a wardrobe tab from the pet collection and hands the selected pet back to the controller
 * to bring out, buy or unlock.
 */
#include "game/progression/wardrobe/ChangeWardrobeItemLogic.h"

#include <algorithm>

namespace game {

void ChangeWardrobeItemLogic::UpdateCurrentIndex(const IWardrobeItem* item) {
    const auto found = std::ranges::find(Items, item);
    // Null or an unlisted item gives 0, which in an empty tab is still out of range, so
    // CurrentItem returns null.
    CurrentIndex = found != Items.end() ? static_cast<int>(found - Items.begin()) : 0;
}

void ChangePetLogic::Prepare() {
    SetItems(_petsController->Pets());
    UpdateCurrentIndex(_petsController->CurrentPet());
}

void ChangePetLogic::End() {
    if (Selected()) _petsController->TryReplacePet(*Selected());
}

void ChangePetLogic::TryBuyItem() {
    if (Selected()) _petsController->TryBuyPet(*Selected());
}

bool ChangePetLogic::TryGetForRV() {
    return Selected() && _petsController->TryGetForAds(*Selected());
}

}  // namespace game
