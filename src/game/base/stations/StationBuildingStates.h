// The saved records of the gun, the quarry, the healers and the doors.
#pragma once

#include "game/base/buildings/BuildingsState.h"

namespace game {

struct GunBuildingState : ReloadingBuildingState {};

struct MiningObjectBuildingState : ReloadingBuildingState {
    void Describe(Fields& fields) override;

    float CurrentMiningObjectHp = 0;
};

struct HealthRegenBuildingState : BuildingState {};

struct HealZoneBuildingState : BuildingState {};

struct MoveDoorsBuildingState : BuildingState {};

}  // namespace game
