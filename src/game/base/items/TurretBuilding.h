#pragma once

#include <memory>

#include "game/ads/AdsButtonLogic.h"
#include "game/base/buildings/Building.h"
#include "game/base/items/ItemBuildingStates.h"
#include "game/base/transfer/UnsafeFlightItemsLogic.h"
#include "game/battle/turret/SpawnTurretData.h"
#include "game/battle/units/HealthRegenLogic.h"
#include "game/framework/IGetUnlocked.h"

namespace game {

class ProgressBarUI;
class StackView;

struct TurretBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    game::SpawnTurretData SpawnTurretData;
    ItemInstance MaxInventory;  ///< The ammunition, and how much of it is a full load.
    game::RegenData RegenData;  ///< Shots cost nothing: only this, being negative, uses the ammunition up.
};

/// Keeps a turret, whose hit points are the ammunition that the player brings.
class TurretBuilding : public Building<TurretBuildingState, TurretBuildingAsset>,
                       public IGetUnlocked,
                       public ICanRegen,
                       public ICanFlightItems,
                       public IUnsafeFlightItemsState {
public:
    void Describe(Fields& fields) override;

    /// Once, and only when it is built.
    void TryCreateTurret();

    /// Hands the player a full load.
    void OnShowAdsReward() const;
    void UpdateView();

    bool GetIsUnlocked() const override { return IsBuilt(); }
    bool CanRegen() const override { return true; }

    bool CanFlight() const override { return true; }
    double FromMaxFlightValue() const override;
    double ToMaxFlightValue() const override;
    const ItemAsset* RemoveFlightValue(double value) override;
    void AddFlightValue(double value) override;

private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void Clear() override;
    void Update(float delta) override;

    void InitAdsButton();
    bool CanShowAdsButton() const;
    float Capacity() const { return static_cast<float>(Asset().MaxInventory.Count); }

    /// Gives the turret the ammunition that the record holds.
    void Reload();

    Ref<ProgressBarUI> _progressBar;
    Ref<PlayerChecker> _playerChecker;
    Ref<Object> _spawnTurretPoint;  ///< Not among the stages, which have no size yet when the turret is put up.
    Ref<StackView> _stackView;
    Ref<PlayerChecker> _adsPlayerChecker;
    Ref<Object> _dummyAdsButton;
    Ref<Turret> _turret;
    std::shared_ptr<Health> _health;  ///< Null until it is built.
    UnsafeFlightItemsLogic _flightItemsLogic;
    AdsButtonLogic _adsButtonLogic;
};

}  // namespace game
