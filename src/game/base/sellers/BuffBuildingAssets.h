// The definitions of the buildings that sell buffs.
#pragma once

#include <cstdint>

#include "game/base/buildings/BuildingAsset.h"

namespace game {

struct BuffAsset;

/// The buff's own asset gives its price.
struct BuffBuildingAsset : BuildingAsset {
    void Describe(Fields& fields) override;

    const game::BuffAsset* BuffAsset = nullptr;
    float StartBuffTime = 0.5f;     ///< Seconds in the zone before a paid buy.
    std::int64_t ReloadTime = 300;  ///< Seconds of the wall clock after any buy.

private:
    virtual bool Sells(const game::BuffAsset& /*buff*/) const { return true; }
};

struct DroneBuildingAsset : BuffBuildingAsset {
    bool Sells(const game::BuffAsset& buff) const override;
};

struct RobotBuildingAsset : BuffBuildingAsset {
    bool Sells(const game::BuffAsset& buff) const override;
};

struct CloneBuffBuildingAsset : BuffBuildingAsset {
    bool Sells(const game::BuffAsset& buff) const override;
};

}  // namespace game
