#pragma once

#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

class FlightItem;

/// Times are scaled seconds.
struct WorldFlightItemData {
    void Describe(Fields& fields);

    float Height = 0.5f;
    float TimeFlight = 0.7f;
    int FactorNewItemFromQuantity = 1;  ///< The quantity for which one more item flies.
    int MaxNumberItemsAtTime = 1;
    float DelaySpawnNewItem = 1;
};

/// Sends items flying through the world, as when a building is paid for.
class WorldFlightItemsLogic {
public:
    explicit WorldFlightItemsLogic(const WorldFlightItemData& data) : _data(data) {}

    /// Gives the seconds until the last item lands: 0 when none flies, as without a template.
    float ShowFlightItem(const Template<FlightItem>& prefab, Object& startPoint, Object& endPoint, int quantity) const;

private:
    int ItemCount(int quantity) const;

    WorldFlightItemData _data;
};

}  // namespace game
