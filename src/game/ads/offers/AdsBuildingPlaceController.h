#pragma once

#include "game/ads/AdsButtonLogic.h"
#include "game/conditions/UnlockLogic.h"
#include "game/framework/Singleton.h"

namespace game {

class BuildingPlace;

/// How much of a price may be left for a video to pay it. Both ends count.
struct AdsBuildingPlaceData {
    void Describe(Fields& fields);

    float MinLeftToBuildCount = 1;
    float MaxLeftToBuildCount = 2;
};

/// Offers the last of a building's price for a video, to a player who stands on its pad with empty pockets.
class AdsBuildingPlaceController : public Singleton<AdsBuildingPlaceController> {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// It serves one place at a time.
    void TryShowAdsButton(BuildingPlace& buildingPlace);

    /// How much of a price a video may pay at this stage of the game.
    const AdsBuildingPlaceData& CurrentData() const { return _unlockLogic.CurrentData(); }

private:
    void Update(float delta) override;

    bool CanServe(const BuildingPlace* buildingPlace) const;
    void UpdateOffer();
    void DropPlace();

    Ref<Object> _dummyAdsButton;
    GeneralUnlockData<AdsBuildingPlaceData> _unlockData;

    AdsButtonLogic _adsButtonLogic;
    Ref<BuildingPlace> _buildingPlace;
    UnlockLogic<AdsBuildingPlaceData> _unlockLogic;
    Subscription _progress;
};

}  // namespace game
