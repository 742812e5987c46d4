/*
 * Makes items into the inventory one at a time and flies them on to the player.
 * AutoBuyByTriggerLogic decides when to call OnBuy, and asks this building about its lock, its
 * reload and its maximum. UnsafeFlightItemsLogic takes items out through RemoveFlightValue and
 * delivers them through AddFlightValue, with a shared count of balloons in flight between the two.
 * The stock itself lives in the inventory; the building saves only the end of the reload.
 */
#include "game/base/items/SpawnItemsBuilding.h"

#include "engine/scene/SceneFields.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/base/items/SpawnItemsBuildingView.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/settings/TimeManager.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(SpawnItemsBuildingAsset);
REGISTER_KIND(SpawnItemsBuilding);

namespace {

constexpr float ShortestStartDelay = 0.25f;

}  // namespace

void SpawnItemsBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Require("ItemAsset", ItemAsset);
    fields.Add("IsAddDefaultItem", IsAddDefaultItem);
    fields.Add("MaxCapacity", MaxCapacity);
    fields.Add("ReloadTime", ReloadTime);
}

void SpawnItemsBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Add("_startBuyAfterBuildingDelay", _startBuyAfterBuildingDelay);
    fields.Require("_view", _view);
    fields.Require("_playerChecker", _playerChecker);
    fields.Require("_flightPlayerChecker", _flightPlayerChecker);
    fields.Add("_dummyAdsButton", _dummyAdsButton);
    fields.Add("_adsPlayerChecker", _adsPlayerChecker);
}

void SpawnItemsBuilding::OnInit() {
    Building::OnInit();
    _view->Init(*Asset().ItemAsset, Asset().MaxCapacity);
    // Passing this as the lock holds purchases back until the building stands, since GetIsUnlocked
    // returns IsBuilt.
    _autoBuyByTriggerLogic.Init([this] { OnBuy(); }, this, [this] { return IsReload(); }, [this] { return IsMax(); },
                                _adsPlayerChecker, _dummyAdsButton ? *_dummyAdsButton : Owner(), "spawn_item",
                                Facade::AdsSettings().SpaceAdsButtonSource, Asset().ItemAsset->Id, 1);
    Listen(_playerChecker->OnPlayerEnter, [this] { TryEndStartDelay(); });
}

void SpawnItemsBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    _startBuyTime = _startBuyAfterBuildingDelay;
    // The extra item goes straight to the inventory and starts no reload, so it does not delay the
    // first regular one.
    if (Asset().IsAddDefaultItem) InventoryManager::AddToItem(Asset().ItemAsset->Id, 1);
}

void SpawnItemsBuilding::InitAfterBuildingComplete() {
    Building::InitAfterBuildingComplete();
    _flightItemsLogic.Init(*_flightPlayerChecker, *this, *this, Facade::Settings().MaxBalloonCapacity, Owner(),
                           *GameController::Instance().Player().CenterPoint());
}

void SpawnItemsBuilding::Clear() {
    // The view drops its inventory subscription and the flights are cleared before the base class
    // clears its own part.
    _view->Clear();
    _flightItemsLogic.Clear();
    Building::Clear();
}

void SpawnItemsBuilding::Update(float delta) {
    // The flight logic is set up only in InitAfterBuildingComplete, so it must not be updated
    // before the building is built.
    if (!IsBuilt()) return;
    if (_startBuyTime > 0) _startBuyTime -= delta;
    _autoBuyByTriggerLogic.DoUpdate(delta);
    _flightItemsLogic.DoUpdate(delta);
    _view->UpdateView(ItemCount() >= 1, IsReload(), IsMax(), Helper::GetLeftReloadTimeString(State()->ReloadTime));
}

void SpawnItemsBuilding::TryEndStartDelay() {
    if (_startBuyAfterBuildingDelay - _startBuyTime >= ShortestStartDelay) _startBuyTime = 0;
}

double SpawnItemsBuilding::ItemCount() const {
    return InventoryManager::GetItemCount(Asset().ItemAsset->Id);
}

bool SpawnItemsBuilding::IsReload() {
    TimeManager::BoundEndTime(State()->ReloadTime, Asset().ReloadTime);
    return Helper::IsReload(State()->ReloadTime);
}

void SpawnItemsBuilding::OnBuy() {
    InventoryManager::AddToItem(Asset().ItemAsset->Id, 1);
    _view->UpdateCountText();
    // Counted from now, so an item won by video during a reload restarts the wait: with a
    // ReloadTime of 300 and 100 seconds left, it is 300 again. This is also what keeps the
    // automatic purchase from repeating in the next frame.
    State()->ReloadTime = TimeManager::Timestamp() + Asset().ReloadTime;
}

bool SpawnItemsBuilding::CanFlight() const {
    return InventoryManager::CanAddPlayerBalloonsCount() && ItemCount() >= 1;
}

double SpawnItemsBuilding::ToMaxFlightValue() const {
    // The room left on the player: a capacity of 5 with 3 balloons gives 2.
    return Facade::Settings().MaxBalloonCapacity - InventoryManager::GetCurrentPlayerBalloonsCount();
}

// The value is ignored because one item leaves per call, which matches FromMaxFlightValue: it
// offers at most 1.
const ItemAsset* SpawnItemsBuilding::RemoveFlightValue(double) {
    InventoryManager::Withdraw(Asset().ItemAsset->Id, 1);
    // Marks the balloon as on its way until AddFlightValue takes the mark back. The two calls must
    // come in pairs, or the count drifts.
    InventoryManager::AddFlightBalloonCount(1);
    return Asset().ItemAsset;
}

void SpawnItemsBuilding::AddFlightValue(double) {
    InventoryManager::AddPlayerBalloonItem(*Asset().ItemAsset);
    InventoryManager::AddFlightBalloonCount(-1);
}

}  // namespace game
