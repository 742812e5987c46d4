/*
 * Registers the two saved records and adds the turret's ammunition to the fields of the base
 * record.
 */
#include "game/base/items/ItemBuildingStates.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(SpawnItemsBuildingState);
REGISTER_KIND(TurretBuildingState);

void TurretBuildingState::Describe(Fields& fields) {
    BuildingState::Describe(fields);
    fields.Add("CurrentHp", CurrentHp);
}

}  // namespace game
