// The saved records of the buildings that sell buffs.
#pragma once

#include "game/base/buildings/BuildingsState.h"

namespace game {

struct BuffBuildingState : ReloadingBuildingState {};

struct DroneBuildingState : ReloadingBuildingState {};

struct RobotBuildingState : ReloadingBuildingState {};

struct CloneBuffBuildingState : BuildingState {
    void Describe(Fields& fields) override;

    bool Locked = false;  ///< Set while a clone buff runs.
    std::int64_t ReloadTime = 0;
};

}  // namespace game
