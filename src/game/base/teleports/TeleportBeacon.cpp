/*
 * Resolves a collider to the beacon beside it, if that beacon has a usable unit.
 */
#include "game/base/teleports/TeleportBeacon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/units/Unit.h"

namespace game {

REGISTER_KIND(TeleportBeacon);

TeleportBeacon* TeleportBeacon::Of(const Collider& collider) {
    auto* beacon = collider.Get<TeleportBeacon>();
    // Callers read the unit's data without a test, so a unit that has none yet counts as no
    // beacon.
    return beacon && beacon->_unit && beacon->_unit->Data() ? beacon : nullptr;
}

void TeleportBeacon::Describe(Fields& fields) {
    fields.Add("_unit", _unit);
}

}  // namespace game
