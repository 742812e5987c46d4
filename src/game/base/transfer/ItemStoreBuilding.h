/*
 * Declares the balloon store, which joins three parts: the cells with their saved list, the logic
 * that times the flights, and a queue of balloons in the air. Update drives the flight logic,
 * which comes back to this class for limits and bookings.
 */
#pragma once

#include <queue>
#include <vector>

#include "game/base/buildings/Building.h"
#include "game/base/transfer/ItemStoreDatas.h"
#include "game/base/transfer/ItemStoreState.h"
#include "game/base/transfer/UnsafeFlightItemsLogic.h"

namespace game {

struct ItemStoreBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    int MaxCapacity = 0;
};

/// Keeps balloons, and hands them to the back of a player who stands in its zone.
class ItemStoreBuilding : public Building<ItemStoreBuildingState, ItemStoreBuildingAsset>,
                          public ICanFlightItems,
                          public IUnsafeFlightItemsState {
public:
    void Describe(Fields& fields) override;

    bool HasItems() { return !State()->ItemStoreState.ItemsForSpawn.empty(); }

    /// False when every cell is busy.
    bool TryAddItem(const ItemAsset& asset);

    bool CanFlight() const override;
    // Caps a portion at one balloon, however many cells are busy.
    double FromMaxFlightValue() const override { return _datas.CanRemove() ? 1 : 0; }
    double ToMaxFlightValue() const override;
    const ItemAsset* RemoveFlightValue(double value) override;
    void AddFlightValue(double value) override;

private:
    void OnInit() override;
    void InitAfterBuildingComplete() override;
    void Clear() override;
    void Update(float delta) override { _flightItemsLogic.DoUpdate(delta); }

    std::vector<Ref<Object>> _itemPoints;
    Ref<PlayerChecker> _playerChecker;

    ItemStoreDatas _datas;
    // Keeps plain pointers to this building, which outlives it as its owner.
    UnsafeFlightItemsLogic _flightItemsLogic;
    // First in, first out, because landings are booked in take-off order.
    std::queue<const ItemAsset*> _flightItemAssets;
};

}  // namespace game
