/*
 * Registers the saved states of the stations and describes the one field that the quarry adds to
 * its base.
 */
#include "game/base/stations/StationBuildingStates.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(GunBuildingState);
REGISTER_KIND(MiningObjectBuildingState);
REGISTER_KIND(HealthRegenBuildingState);
REGISTER_KIND(HealZoneBuildingState);
REGISTER_KIND(MoveDoorsBuildingState);

void MiningObjectBuildingState::Describe(Fields& fields) {
    ReloadingBuildingState::Describe(fields);
    // The default of 0 makes a new quarry start with a full rock.
    fields.Add("CurrentMiningObjectHp", CurrentMiningObjectHp);
}

}  // namespace game
