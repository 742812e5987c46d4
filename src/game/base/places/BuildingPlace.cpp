/*
 * Turns a player standing on a pad into a stream of payments that ends in a purchase. Update runs
 * down the delay after showing, then TryPlaceBuilding asks the shared speed controller whether a
 * portion is due and how big it is, Pay books it, and Land credits it to the display after its
 * flight. Two counts run side by side: the state's drops at take-off and limits further payments,
 * while the delayed one drops on landing and drives the progress and the purchase.
 */
#include "game/base/places/BuildingPlace.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/ads/offers/AdsBuildingPlaceController.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/buildings/BuyManager.h"
#include "game/base/places/BuildingPlaceView.h"
#include "game/base/places/LockBuildingPlace.h"
#include "game/base/places/SpendResourceSpeedController.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/ui/hud/FlightItemsController.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {
namespace {

/// A player who comes this long after the pad showed has walked onto it, and need not wait.
constexpr float DeliberateEntryTime = 0.25f;

}  // namespace

REGISTER_KIND(BuildingPlace);

void BuildingPlace::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Add("_delayTryBuildingAfterShow", _delayTryBuildingAfterShow);
    fields.Require("_buildingPlaceView", _buildingPlaceView);
    fields.Require("_playerChecker", _playerChecker);
    fields.Add("_adsButtonDummy", _adsButtonDummy);
    fields.Add("_lockBuildingPlace", _lockBuildingPlace);
}

void BuildingPlace::Init(std::shared_ptr<BuildingPlaceState> state, const BuildingAsset& asset) {
    _state = std::move(state);
    _asset = &asset;
    if (_state->IsBuilt) {
        Clear();
        Hide();
        return;
    }

    _playerEnters = _playerChecker->OnPlayerEnter.Subscribe([this] { OnPlayerEnter(); });
    _playerExits = _playerChecker->OnPlayerExit.Subscribe([this] { OnPlayerExit(); });
    // Starts from the state's count, in which portions that had taken off are already paid. It
    // must be set before the view's Init, which reads GetProgress at once.
    _delayedLeftCount = {asset.Cost.ItemAsset, _state->LeftBuildCount};
    _buildingPlaceView->Init(this, asset.Sprite, *asset.Cost.ItemAsset, _delayedLeftCount.Count);
    _showConditionSubscriber.Init(
        asset.ShowPlaceConditions, [this] { Hide(); }, [this] { TryShow(); });
    _lockConditionSubscriber.Init(
        asset.LockPlaceCondition, [this] { Lock(); }, [this] { Unlock(); });
    if (_lockBuildingPlace) _lockBuildingPlace->SetConditionText(asset.LockPlaceCondition);
    LeftToBuildItem = _delayedLeftCount;
}

void BuildingPlace::Clear() {
    _playerEnters.Unsubscribe();
    _playerExits.Unsubscribe();
    // A building that was given before its place showed must not get a pad later.
    _showConditionSubscriber.Clear();
    SpendResourceSpeedController::StopShared();
}

float BuildingPlace::GetProgress() const {
    const auto cost = static_cast<float>(_asset->Cost.Count);
    // A cost of 100 with 25 still to land gives 0.75; a zero cost gives 0 instead of a division by
    // zero.
    return cost > 0 ? (cost - static_cast<float>(_delayedLeftCount.Count)) / cost : 0;
}

bool BuildingPlace::CanShowAdsButton() const {
    // Unlike paying, this does not ask the player to stand still. It turns false once the last
    // portion has taken off.
    return _unlock && !_state->IsBuilt && !_state->IsPreBuilt && _playerChecker->HasPlayer() &&
           InventoryManager::GetItemCount(_asset->Cost.Id()) <= 0;
}

float BuildingPlace::LeftToBuildValue() const {
    return static_cast<float>(_state->LeftBuildCount);
}

float BuildingPlace::LeftToBuildNormalValue() const {
    return static_cast<float>(_state->LeftBuildCount / _asset->Cost.Count);
}

void BuildingPlace::TryShow() {
    if (_asset->IsHideAll()) {
        Hide();
    } else {
        Show();
    }
}

void BuildingPlace::Lock() {
    _unlock = false;
    if (_lockBuildingPlace) _lockBuildingPlace->Lock();
}

void BuildingPlace::Unlock() {
    _unlock = true;
    if (_lockBuildingPlace) _lockBuildingPlace->Unlock();
}

void BuildingPlace::OnPlayerEnter() {
    // With a delay of 2, entering when 1.7 is left means that 0.3 s have passed, and the rest of
    // the wait is dropped. At 1.9 only 0.1 s has passed, and it runs on.
    if (_delayTryBuildingAfterShow - _timeToTryBuilding >= DeliberateEntryTime) _timeToTryBuilding = 0;
    SpendResourceSpeedController::Shared().StartChangeSpeed();
    // Time gathered on an earlier visit must not bring the first portion forward.
    _currentSpendResourcesTime = 0;
    _buildingPlaceView->ScaleUpObject().ScaleUp();
}

void BuildingPlace::OnPlayerExit() {
    SpendResourceSpeedController::Shared().EndChangeSpeed();
    _buildingPlaceView->ScaleUpObject().ScaleDown();
}

void BuildingPlace::Update(float delta) {
    if (_timeToTryBuilding > 0) {
        _timeToTryBuilding -= delta;
    } else {
        TryPlaceBuilding(delta);
        if (CanShowAdsButton()) AdsBuildingPlaceController::Instance().TryShowAdsButton(*this);
    }
}

void BuildingPlace::TryPlaceBuilding(float delta) {
    // Comes before the delay is gathered, so time spent moving or locked out does not count
    // towards a portion.
    if (!_unlock || _state->IsBuilt || !_playerChecker->HasStillPlayer()) return;
    SpendResourceSpeedController& speed = SpendResourceSpeedController::Shared();
    if (!speed.TryTakeDelay(_currentSpendResourcesTime, delta)) return;
    // The smallest wins: a portion of 8, with 20 in the inventory and 5 left to pay, becomes 5. An
    // empty inventory gives 0, and nothing is paid, though the delay is used up.
    const double count = std::min({speed.GetCurrentResourceCountFromMaxValue(_asset->Cost.Count),
                                   InventoryManager::GetItemCount(_asset->Cost.Id()), _state->LeftBuildCount});
    if (count > 0) Pay(count);
}

void BuildingPlace::Pay(double count) {
    const ItemAsset& item = *_asset->Cost.ItemAsset;
    InventoryManager::Withdraw(item.Id, count);
    // Lowered now and not on landing, so that the next portion is not sized by an amount already
    // in the air.
    _state->LeftBuildCount -= count;
    if (_state->LeftBuildCount <= 0) _state->IsPreBuilt = true;

    const float flightTime = FlightItemsController::WorldFlightItemsLogic().ShowFlightItem(
        item.FlightItemPrefab, *_playerChecker->PlayerNeaby()->CenterPoint(), Owner(), 1);
    StartRoutine(Land(count, flightTime));
}

// Several of these can be waiting at once, each with its own count. The one that brings the
// delayed count to zero buys the building.
Routine BuildingPlace::Land(double count, float flightTime) {
    co_await Seconds(flightTime);
    _delayedLeftCount.Count -= count;
    _buildingPlaceView->UpdateView(_delayedLeftCount.Count);
    LeftToBuildItem.Count = _delayedLeftCount.Count;
    OnProgressChanged.Raise();
    if (_delayedLeftCount.Count <= 0) BuyManager::TryBuy(*_asset, *_state);
}

}  // namespace game
