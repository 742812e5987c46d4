#pragma once

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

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
};

}  // namespace game
