// The buff, drone and robot buildings, which differ only in their assets, their records and their names.
#pragma once

#include <string>
#include <string_view>

#include "game/base/sellers/BuffSeller.h"
#include "game/base/sellers/SellerBuildingStates.h"

namespace game {

class PremiumButtonUI;
class RobotBuildingView;

/// Sells its buff whenever the buff controller would take it, and makes a premium offer of it during the reload.
class PremiumBuffSeller : public BuffSeller {
public:
    void Describe(Fields& fields) override;

    bool GetIsUnlocked() const override { return IsBuilt() && _isBuffReady; }

protected:
    std::string_view _kindName;  ///< For errors.
    std::string _placement;
    Ref<RobotBuildingView> _view;

private:
    void OnInit() override;
    void OnBuildingComplete() override;
    void InitAfterBuildingComplete() override;
    void Update(float delta) override;

    bool CanStartBuyBuff() const override { return BuffSeller::CanStartBuyBuff() && !IsHideAll() && _isBuffReady; }
    bool CanAdsSpawnByUI() { return IsReload() && _isBuffReady; }
    bool CanShowPremiumButton();
    void UpdateReadiness();
    void UpdateView();

    Ref<PremiumButtonUI> _premiumButtonUI;  ///< None until it is built.
    bool _isBuffReady = false;
};

template <class T, class A>
class NamedBuffSeller : public Building<T, A, PremiumBuffSeller> {
protected:
    NamedBuffSeller(std::string_view kindName, std::string_view placement) {
        this->_kindName = kindName;
        this->_placement = placement;
    }

private:
    std::int64_t& ReloadTime() override { return this->State()->ReloadTime; }
};

class BuffBuilding : public NamedBuffSeller<BuffBuildingState, BuffBuildingAsset> {
public:
    BuffBuilding() : NamedBuffSeller("BuffBuilding", "buyBuff") {}
};

class RobotBuilding : public NamedBuffSeller<RobotBuildingState, RobotBuildingAsset> {
public:
    RobotBuilding() : NamedBuffSeller("RobotBuilding", "robot") {}
};

/// Unlike the other two it cannot do without its view and its zone.
class DroneBuilding : public NamedBuffSeller<DroneBuildingState, DroneBuildingAsset> {
public:
    DroneBuilding() : NamedBuffSeller("DroneBuilding", "drone") {}

    void Describe(Fields& fields) override;
};

}  // namespace game
