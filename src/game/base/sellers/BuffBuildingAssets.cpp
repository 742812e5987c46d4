/*
 * Registers the buff-selling building definitions and describes their fields, with one shared
 * description whose kind check calls the virtual Sells, so a drone, robot or clone building
 * accepts only its own sort of buff.
 */
#include "game/base/sellers/BuffBuildingAssets.h"

#include "engine/content/Fields.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/buffs/DroneBuff.h"
#include "game/battle/buffs/RobotBuff.h"

namespace game {

REGISTER_KIND(BuffBuildingAsset);
REGISTER_KIND(DroneBuildingAsset);
REGISTER_KIND(RobotBuildingAsset);
REGISTER_KIND(CloneBuffBuildingAsset);

void BuffBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Require("BuffAsset", BuffAsset);
    fields.Add("StartBuffTime", StartBuffTime);
    fields.Add("ReloadTime", ReloadTime);
    // An empty BuffAsset passes here, since Require above already covers it and Sells needs a real
    // object.
    fields.Check("BuffAsset", !BuffAsset || Sells(*BuffAsset), "is not of the kind that this building sells");
}

bool DroneBuildingAsset::Sells(const game::BuffAsset& buff) const {
    return buff.Is<DroneBuffAsset>();
}

bool RobotBuildingAsset::Sells(const game::BuffAsset& buff) const {
    return buff.Is<RobotBuffAsset>();
}

bool CloneBuffBuildingAsset::Sells(const game::BuffAsset& buff) const {
    return buff.Is<CloneBuffAsset>();
}

}  // namespace game
