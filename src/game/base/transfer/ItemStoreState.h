#pragma once

#include <vector>

#include "game/base/buildings/BuildingsState.h"

namespace game {

/// The balloons in a building's cells. Its own id and place are never filled in.
struct ItemStoreState : BuildingState {
    void Describe(Fields& fields) override;

    std::vector<std::string> ItemsForSpawn;  ///< Item ids, in the order stored.
};

struct ItemStoreBuildingState : BuildingState {
    void Describe(Fields& fields) override;

    game::ItemStoreState ItemStoreState;
};

}  // namespace game
