#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/buildings/Building.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/base/sellers/BuffBuildingAssets.h"
#include "game/base/sellers/BuyBuffLogic.h"

namespace game {

class BuffSellerView;

/// What every building that sells a buff shares: its zones, its price, and a reload by the wall clock after each buy.
class BuffSeller : public BuildingBase, public IGetUnlocked {
public:
    void Describe(Fields& fields) override;

    /// Whether the player could now buy the buff by standing in the zone.
    bool CanBuy() { return CanBuff() && _buyBuffLogic.HasCost(); }
    const Ref<PlayerChecker>& Zone() const { return _playerChecker; }

protected:
    void OnBuildingComplete() override;
    void Clear() override;

    /// The saved Unix second at which the reload ends.
    virtual std::int64_t& ReloadTime() = 0;
    virtual bool CanStartBuyBuff() const { return _timeToStartBuyBuff <= 0; }

    void InitSale(Ref<BuffSellerView> view, std::string placement);
    void UpdateSale(float delta);

    const BuffBuildingAsset& SellerAsset() const { return static_cast<const BuffBuildingAsset&>(Asset()); }
    const BuffAsset& SoldBuff() const { return *SellerAsset().BuffAsset; }
    bool IsReload();
    bool CanBuff() { return GetIsUnlocked() && !IsReload(); }

    BuyBuffLogic _buyBuffLogic;
    ChangeCostLogic _changeCostLogic;
    std::vector<Subscription> _subscriptions;  ///< Until it is cleared.

private:
    void OnPlayerEnter();

    /// Seconds for which a new building sells nothing, as whoever paid for it is standing in its zone.
    float _delayStartBuyBuffAfterBuilding = 2;
    Ref<PlayerChecker> _playerChecker;
    Ref<PlayerChecker> _adsPlayerChecker;
    Ref<Object> _dummyAdsButton;

    float _timeToStartBuyBuff = 0;  ///< What is left of that hold.
};

}  // namespace game
