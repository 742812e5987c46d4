#pragma once

#include "game/base/sellers/BuffSeller.h"
#include "game/base/sellers/SellerBuildingStates.h"

namespace game {

class CloneBuffBuildingView;

/// Sells a clone buff, and is locked while any clone buff runs. The `CloneBuffController` must list it.
class CloneBuffBuilding : public Building<CloneBuffBuildingState, CloneBuffBuildingAsset, BuffSeller> {
public:
    void Describe(Fields& fields) override;

    bool GetIsUnlocked() const override { return IsBuilt() && !State()->Locked; }
    void UpdateLocked(bool isLocked) { State()->Locked = isLocked; }

private:
    void OnInit() override;
    void Update(float delta) override;

    std::int64_t& ReloadTime() override { return State()->ReloadTime; }

    Ref<CloneBuffBuildingView> _view;
};

}  // namespace game
