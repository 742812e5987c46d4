/*
 * Keeps the saved state of the shop's chest and works out from the clock when it is free again.
 * `Load` points the shared binding at the saved state, and the other calls go through that
 * binding. A free opening restarts the cooldown and allows one for a video.
 */
#include "game/progression/shop/ShopChestManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Launch.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"

namespace game {

namespace {

struct BoundShopChest {
    ShopChestState detached;
    // Until `Load` the pointer leads to the record beside it, so early calls have something valid
    // to work on, but their changes are not saved.
    ShopChestState* state = &detached;
    int cooldown = 0;
};

BoundShopChest& Bound() {
    return PerLaunch<BoundShopChest>();
}

}  // namespace

void ShopChestManager::Load() {
    Bound().state = &Facade::State().ShopState.ShopChestState;
    Bound().cooldown = Facade::AdsSettings().ShopChestData.Cooldown;
}

int ShopChestManager::GetTimeLeftCooldownChest() {
    using Limits = std::numeric_limits<int>;
    TimeManager::BoundPastTime(Bound().state->LastOpenTime);
    const double passed = TimeManager::SecondsBetween(Bound().state->LastOpenTime, TimeManager::Timestamp());
    // With a cooldown of 7200, 7000 seconds passed leave 200, and 7300 leave -100. The clamp comes
    // first because casting a double outside the range of `int` is undefined.
    return static_cast<int>(std::clamp<double>(Bound().cooldown - passed, Limits::min(), Limits::max()));
}

bool ShopChestManager::CanOpenShopChestForAds() {
    return Bound().state->CanOpenForAds;
}

void ShopChestManager::SetCanOpenShopChestForAds(bool canOpen) {
    Bound().state->CanOpenForAds = canOpen;
}

void ShopChestManager::ResetLastTimeOpen() {
    Bound().state->LastOpenTime = TimeManager::Timestamp();
}

void ShopChestManager::IssueRewardForOpeningChest(bool isFree) {
    RewardManager::TryGiveReward(Facade::AdsSettings().ShopChestData.RewardData);
    // `isFree` is also the new value of the offer: a free opening grants it and a video opening
    // takes it away.
    SetCanOpenShopChestForAds(isFree);
    if (isFree) ResetLastTimeOpen();
}

}  // namespace game
