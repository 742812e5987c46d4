#pragma once

#include <cstdint>

#include "game/base/buildings/Building.h"
#include "game/base/stations/StationBuildingStates.h"
#include "game/framework/GetProgressHolder.h"

namespace game {

class MiningObject;
class MiningObjectBuildingView;

struct MiningObjectBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    std::int64_t ReloadTime = 1;  ///< Seconds of the wall clock.
};

/// A quarry: a mining object on the base that comes back after a reload. What is left of it is saved.
class MiningObjectBuilding : public Building<MiningObjectBuildingState, MiningObjectBuildingAsset> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnInit() override;
    void OnHideAll() override;
    void Clear() override;

private:
    void Update(float delta) override;

    void InitMiningObject();
    bool CanShowMiningObject();
    void ShowMiningObject();
    void OnMiningObjectDie();
    void RemoveMiningObject();
    float GetReloadProgress();

    Ref<MiningObjectBuildingView> _view;
    Ref<MiningObject> _miningObject;

    GetProgressHolder _reloadProgressHolder;
    Subscription _damage;
    Subscription _death;
};

}  // namespace game
