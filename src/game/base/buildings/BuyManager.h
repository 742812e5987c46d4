#pragma once

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

class ChangeCostLogic;
struct BuffAsset;
struct BuildingAsset;
struct BuildingPlaceState;

/// Marks things as bought and tells everyone. The buildings of the asset have completed when a purchase returns.
class BuyManager {
public:
    static Event<const BuildingAsset&>& OnBuyBuilding();

    /// False for a building that is built already or still owes part of its cost.
    static bool TryBuy(const BuildingAsset& asset, BuildingPlaceState& state);

    /// Builds it whatever it owes. False for one that is built already or has no saved record.
    static bool TryForceBuy(const BuildingAsset& asset);

    static Event<const BuffAsset&>& OnBuyBuff();

    /// False while the buff could not be added, or its saved record has time left.
    static bool CanBuy(const BuffAsset& asset);

    /// Free, but only if it could be bought.
    static void ForceBuy(const BuffAsset& asset);
    static bool TryBuy(const BuffAsset& asset, const ChangeCostLogic& changeCostLogic);
};

}  // namespace game
