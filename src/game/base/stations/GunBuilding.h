#pragma once

#include <string>
#include <vector>

#include "game/ads/AdsButtonLogic.h"
#include "game/base/buildings/Building.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/base/stations/StationBuildingAssets.h"
#include "game/base/stations/StationBuildingStates.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class GunBuildingView;
class GunMorpherSequence;
class PlayerChecker;
class PremiumButtonUI;

/// The cannon that sells a barrage on the arena to a player who stands in its zone, and then reloads by the wall
/// clock. Whenever a shot cannot be paid for, a video fires one.
class GunBuilding : public Building<GunBuildingState, GunBuildingAsset> {
public:
    void Describe(Fields& fields) override;

    /// Whether standing in its zone now would buy a shot.
    bool CanSellShot();

private:
    void OnInit() override;
    void InitAfterBuildingComplete() override;
    void Update(float delta) override;

    void InitAdsButton();

    /// `ForceStartShot` for a video, which may end after the gun is gone.
    Action FreeShot();

    void TryUpdateStartShot(float delta);
    void StartShot();
    void ForceStartShot();
    void StartReload();
    Routine Shoot();

    bool HasCost() const;
    bool IsReload();
    bool IsPlayerInZone() const;
    bool CanShowAdsButtonByBuilding();
    bool CanAdsSpawnByUI() { return IsReload(); }
    bool CanShowPremiumButton();

    Ref<PlayerChecker> _playerChecker;
    Ref<GunBuildingView> _gunBuildingView;
    Ref<GunMorpherSequence> _gunMorpherSequence;
    std::vector<Ref<Object>> _hideObjectsDuringShoot;
    Ref<PlayerChecker> _adsPlayerChecker;
    Ref<Object> _dummyAdsButton;
    std::string _placement = "cannon";
    std::string _itemId = "cannon";

    WaitTimeLogic _startShotLogic;
    ChangeCostLogic _changeCostLogic;
    AdsButtonLogic _adsButtonLogic;
    Ref<PremiumButtonUI> _premiumButtonUI;  ///< Empty until it is built.
};

}  // namespace game
