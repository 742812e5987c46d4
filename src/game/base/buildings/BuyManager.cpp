/*
 * Carries out purchases of buildings and buffs and announces them through two events. Buildings
 * change only their place record here, as payment is counted down in LeftBuildCount beforehand,
 * whereas a buff's cost is withdrawn from the inventory on the spot.
 */
#include "game/base/buildings/BuyManager.h"

#include "engine/core/Launch.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/save/GameState.h"
#include "game/save/GameStateManager.h"

namespace game {
namespace {

struct Purchases {
    Event<const BuildingAsset&> onBuyBuilding;
    Event<const BuffAsset&> onBuyBuff;
};

bool TryBuild(const BuildingAsset& asset, BuildingPlaceState& state) {
    if (state.IsBuilt) return false;
    // Marked before the event is raised, so that listeners see a built record and a repeated
    // purchase from within one returns false.
    state.IsBuilt = true;
    BuyManager::OnBuyBuilding().Raise(asset);
    ProxyAnalytics::SendObjectPurchased(asset.Id, asset.Cost.Count);
    return true;
}

void AddAndCount(const BuffAsset& asset) {
    BuffController::Instance().AddBuff(asset);
    StatisticController::Instance().AddBuff(asset);
}

}  // namespace

Event<const BuildingAsset&>& BuyManager::OnBuyBuilding() {
    return PerLaunch<Purchases>().onBuyBuilding;
}

bool BuyManager::TryBuy(const BuildingAsset& asset, BuildingPlaceState& state) {
    // Refuses while any payment is outstanding: with 5 left it returns false and raises nothing.
    return state.LeftBuildCount <= 0 && TryBuild(asset, state);
}

bool BuyManager::TryForceBuy(const BuildingAsset& asset) {
    // Ignores what is left to pay, but needs an existing record; without one it returns false.
    const auto state = GameStateManager::TryGetBuildingState(asset.Id, asset.SaveBuildingType);
    return state && TryBuild(asset, state->BuildingPlaceState);
}

Event<const BuffAsset&>& BuyManager::OnBuyBuff() {
    return PerLaunch<Purchases>().onBuyBuff;
}

bool BuyManager::CanBuy(const BuffAsset& asset) {
    const auto state = GameStateManager::GameState().GeneralBuffsState.TryGet(asset.Id);
    // A buff without a record may be bought; one with a record must be over first. The controller
    // has the last word in both cases.
    return (!state || state->IsOver()) && BuffController::Instance().CanAddBuff(asset);
}

void BuyManager::ForceBuy(const BuffAsset& asset) {
    // Free of charge, yet still bound by CanBuy; a refusal is silent.
    if (!CanBuy(asset)) return;
    AddAndCount(asset);
    OnBuyBuff().Raise(asset);
}

bool BuyManager::TryBuy(const BuffAsset& asset, const ChangeCostLogic& changeCostLogic) {
    // A copy: counting the buff may change the cost.
    const ItemInstance cost = changeCostLogic.CurrentCost();
    // Both tests come before the withdrawal, so a refused purchase costs nothing.
    if (!CanBuy(asset) || !InventoryManager::HasEnough(cost)) return false;
    InventoryManager::Withdraw(cost);
    AddAndCount(asset);
    ProxyAnalytics::SendGemsSpend(asset.Id, cost.Count);
    OnBuyBuff().Raise(asset);
    return true;
}

}  // namespace game
