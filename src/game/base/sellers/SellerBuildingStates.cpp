/*
 * Registers the saved records of the buff buildings and describes the lock and reload end that the
 * clone building's record adds.
 */
#include "game/base/sellers/SellerBuildingStates.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(BuffBuildingState);
REGISTER_KIND(DroneBuildingState);
REGISTER_KIND(RobotBuildingState);
REGISTER_KIND(CloneBuffBuildingState);

void CloneBuffBuildingState::Describe(Fields& fields) {
    BuildingState::Describe(fields);
    fields.Add("Locked", Locked);
    fields.Add("ReloadTime", ReloadTime);
}

}  // namespace game
