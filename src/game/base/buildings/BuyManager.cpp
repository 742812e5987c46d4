#include "game/base/buildings/BuyManager.h"

#include "engine/core/Launch.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/save/GameStateManager.h"

namespace game {
namespace {

struct Purchases {
    Event<const BuildingAsset&> onBuyBuilding;
};

bool TryBuild(const BuildingAsset& asset, BuildingPlaceState& state) {
    if (state.IsBuilt) return false;
    state.IsBuilt = true;
    BuyManager::OnBuyBuilding().Raise(asset);
    ProxyAnalytics::SendObjectPurchased(asset.Id, asset.Cost.Count);
    return true;
}

}  // namespace

Event<const BuildingAsset&>& BuyManager::OnBuyBuilding() {
    return PerLaunch<Purchases>().onBuyBuilding;
}

bool BuyManager::TryBuy(const BuildingAsset& asset, BuildingPlaceState& state) {
    return state.LeftBuildCount <= 0 && TryBuild(asset, state);
}

bool BuyManager::TryForceBuy(const BuildingAsset& asset) {
    const auto state = GameStateManager::TryGetBuildingState(asset.Id, asset.SaveBuildingType);
    return state && TryBuild(asset, state->BuildingPlaceState);
}

}  // namespace game
