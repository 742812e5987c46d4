#pragma once

#include <cstdint>

#include "game/base/buildings/Building.h"
#include "game/base/items/AutoBuyByTriggerLogic.h"
#include "game/base/items/ItemBuildingStates.h"
#include "game/base/transfer/UnsafeFlightItemsLogic.h"

namespace game {

class SpawnItemsBuildingView;

struct SpawnItemsBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    const game::ItemAsset* ItemAsset = nullptr;
    bool IsAddDefaultItem = false;  ///< Whether one more comes with the building.
    int MaxCapacity = 2;            ///< It rests while the inventory holds this many. A video gives one regardless.
    std::int64_t ReloadTime = 300;  ///< Seconds by the wall clock.
};

/// Makes balloons into the inventory, one at a time, and hands them to the back of a player who stands in its zone.
class SpawnItemsBuilding : public Building<SpawnItemsBuildingState, SpawnItemsBuildingAsset>,
                           public IGetUnlocked,
                           public ICanFlightItems,
                           public IUnsafeFlightItemsState {
public:
    void Describe(Fields& fields) override;

    bool GetIsUnlocked() const override { return IsBuilt(); }
    bool IsReload();
    bool IsMax() const { return ItemCount() >= Asset().MaxCapacity; }

    /// Makes one, and starts the reload.
    void OnBuy();

    bool CanFlight() const override;
    double FromMaxFlightValue() const override { return std::min(1.0, ItemCount()); }
    double ToMaxFlightValue() const override;
    const ItemAsset* RemoveFlightValue(double value) override;
    void AddFlightValue(double value) override;

private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void InitAfterBuildingComplete() override;
    void Clear() override;
    void Update(float delta) override;

    double ItemCount() const;
    void TryEndStartDelay();

    float _startBuyAfterBuildingDelay = 2;
    float _startBuyTime = 0;  ///< What is left of that delay. Nothing waits for it.
    Ref<SpawnItemsBuildingView> _view;
    Ref<PlayerChecker> _playerChecker;  ///< Stepping in cuts the delay short.
    Ref<PlayerChecker> _flightPlayerChecker;
    Ref<Object> _dummyAdsButton;
    Ref<PlayerChecker> _adsPlayerChecker;
    AutoBuyByTriggerLogic _autoBuyByTriggerLogic;
    UnsafeFlightItemsLogic _flightItemsLogic;
};

}  // namespace game
