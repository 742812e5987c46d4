// The saved records of the buildings that make items or live on them.
#pragma once

#include "game/base/buildings/BuildingsState.h"

namespace game {

struct SpawnItemsBuildingState : ReloadingBuildingState {};

struct TurretBuildingState : BuildingState {
    void Describe(Fields& fields) override;

    float CurrentHp = 0;  ///< The turret's ammunition.
};

}  // namespace game
