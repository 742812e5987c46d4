/*
 * Carries out three ways of gaining a wardrobe item: free at the start, for its cost, or by
 * watching videos. Each ends in Activate, which sets the flag in the saved record through a
 * reference. A video is counted only in its success callback.
 */
#include "game/progression/wardrobe/WardrobeItemData.h"

#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/wardrobe/SkinsController.h"
#include "game/settings/Facade.h"

namespace game {

void WardrobeItemData::TryActivateAtStart() {
    if (MainAsset.AvailableAtStart || MainAsset.Default) Activate();
}

void WardrobeItemData::TryBuy() {
    if (!CanBuy() || !InventoryManager::HasEnough(Cost())) return;
    InventoryManager::Withdraw(Cost());
    Activate();
}

bool WardrobeItemData::TryGetForAds(const std::string& source) {
    if (!CanGetForRV()) return false;
    // True before any video when the need is zero, or when the saved count already covers it.
    if (_watchedCount >= NeedRVCount()) {
        Activate();
        return true;
    }
    if (!AdsRewardedLogic::IsRewardedVideoReady()) return false;
    // The video counts even if the scene has gone by its end.
    AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(
        [self = shared_from_this()] { self->OnGetForRVSuccessfully(); },
        Facade::AdsSettings().GetSkinForRVAnalyticsPlacement, source, Id(), 1, /*withoutConditions=*/true);
    return true;
}

void WardrobeItemData::OnGetForRVSuccessfully() {
    // With a need of 3, the third success raises the count from 2 to 3 and unlocks.
    if (++_watchedCount >= NeedRVCount()) Activate();
    if (PlayerSkinsController::IsAwake()) PlayerSkinsController::Instance().ReactOnGetForRVSuccessfully();
}

}  // namespace game
