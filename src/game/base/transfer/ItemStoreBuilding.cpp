/*
 * Runs a building that stores balloons and passes them to the player one by one. TryAddItem fills
 * the cells, and the flight logic calls back through the two interfaces: CanFlight and the limits
 * first, RemoveFlightValue at take-off, AddFlightValue at landing. Between the last two calls a
 * balloon has left its cell and is held by the flight queue.
 */
#include "game/base/transfer/ItemStoreBuilding.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(ItemStoreBuildingAsset);
REGISTER_KIND(ItemStoreBuilding);

void ItemStoreBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Add("MaxCapacity", MaxCapacity);
}

void ItemStoreBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Add("_itemPoints", _itemPoints);
    fields.Require("_playerChecker", _playerChecker);
}

void ItemStoreBuilding::OnInit() {
    Building::OnInit();
    // The two-part pointer refers to the nested record but shares ownership of the whole building
    // state, so the cells keep that state alive.
    _datas.Init(_itemPoints, Asset().MaxCapacity, {State(), &State()->ItemStoreState});
}

void ItemStoreBuilding::InitAfterBuildingComplete() {
    Building::InitAfterBuildingComplete();
    // The building serves as both the gate and the two ends of the transfer; flights go from its
    // owner to the player's centre point.
    _flightItemsLogic.Init(*_playerChecker, *this, *this, Facade::Settings().MaxBalloonCapacity, Owner(),
                           *GameController::Instance().Player().CenterPoint());
}

void ItemStoreBuilding::Clear() {
    Building::Clear();
    _flightItemsLogic.Clear();
}

bool ItemStoreBuilding::TryAddItem(const ItemAsset& asset) {
    if (!_datas.CanAdd()) return false;
    _datas.Add(asset);
    return true;
}

bool ItemStoreBuilding::CanFlight() const {
    return InventoryManager::CanAddPlayerBalloonsCount() && _datas.CanRemove();
}

double ItemStoreBuilding::ToMaxFlightValue() const {
    return Facade::Settings().MaxBalloonCapacity - InventoryManager::GetCurrentPlayerBalloonsCount();
}

// The amount is ignored: one call takes one balloon, which is why FromMaxFlightValue never offers
// more than 1.
const ItemAsset* ItemStoreBuilding::RemoveFlightValue(double) {
    const ItemAsset* asset = _datas.Remove();
    if (!asset) return nullptr;
    _flightItemAssets.push(asset);
    InventoryManager::AddFlightBalloonCount(1);
    return asset;
}

void ItemStoreBuilding::AddFlightValue(double) {
    if (_flightItemAssets.empty()) return;
    const ItemAsset& asset = *_flightItemAssets.front();
    _flightItemAssets.pop();
    InventoryManager::AddPlayerBalloonItem(asset);
    InventoryManager::AddFlightBalloonCount(-1);
}

}  // namespace game
