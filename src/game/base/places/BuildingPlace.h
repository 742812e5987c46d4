#pragma once

#include <memory>

#include "game/conditions/ConditionSubscriber.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/framework/IGetProgress.h"
#include "game/ui/widgets/ActivateView.h"

namespace game {

class BuildingPlaceView;
class LockBuildingPlace;
class PlayerChecker;
struct BuildingAsset;
struct BuildingPlaceState;

/// The pad in front of an unbuilt building. It takes the cost in flying portions while the player stands still on it,
/// and buys the building when the last has landed. The save counts a portion as paid from when it takes off.
class BuildingPlace : public ActivateView, public IGetProgress {
public:
    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<BuildingPlaceState> state, const BuildingAsset& asset);

    /// Stops listening for the player. Hiding the pad is left to the building's stages.
    void Clear();

    /// The share of the cost that has landed.
    float GetProgress() const override;

    /// Whether the player stands here, wanting to pay, with nothing to pay with.
    bool CanShowAdsButton() const;

    const BuildingAsset& Asset() const { return *_asset; }
    Object& AdsButtonDummy() const { return _adsButtonDummy ? *_adsButtonDummy : Owner(); }
    float LeftToBuildValue() const;
    float LeftToBuildNormalValue() const;

    ItemInstance LeftToBuildItem;  ///< What the pad shows as left to pay.
    Event<> OnProgressChanged;     ///< Raised after each landing.

private:
    void OnShow() override { _timeToTryBuilding = _delayTryBuildingAfterShow; }
    void Update(float delta) override;
    void OnDestroy() override { Clear(); }

    void TryShow();
    void Lock();
    void Unlock();
    void OnPlayerEnter();
    void OnPlayerExit();
    void TryPlaceBuilding(float delta);
    void Pay(double count);
    Routine Land(double count, float flightTime);

    float _delayTryBuildingAfterShow = 2;  ///< So that a pad that appears under the player does not take money at once.
    Ref<BuildingPlaceView> _buildingPlaceView;
    Ref<PlayerChecker> _playerChecker;
    Ref<Object> _adsButtonDummy;
    Ref<LockBuildingPlace> _lockBuildingPlace;

    bool _unlock = false;
    std::shared_ptr<BuildingPlaceState> _state;
    const BuildingAsset* _asset = nullptr;
    float _timeToTryBuilding = 0;
    float _currentSpendResourcesTime = 0;
    ItemInstance _delayedLeftCount;  ///< What is left to pay, with the portions that are still in the air.
    ConditionSubscriber _showConditionSubscriber;
    ConditionSubscriber _lockConditionSubscriber;
    Subscription _playerEnters;
    Subscription _playerExits;
};

}  // namespace game
