/*
 * Marks a unit as being in another area when it leaves the trigger, without moving it.
 */
#include "game/base/teleports/TeleportDestinationChanger.h"

#include "engine/content/Fields.h"
#include "game/base/teleports/TeleportBeacon.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitData.h"

namespace game {

REGISTER_KIND(TeleportDestinationChanger);

void TeleportDestinationChanger::Describe(Fields& fields) {
    fields.Add("_teleportDestinationType", _teleportDestinationType);
}

void TeleportDestinationChanger::TeleportObject(const TeleportBeacon& beacon) const {
    const std::shared_ptr<UnitData> data = beacon.Unit()->Data();
    // The setter is skipped when the type already matches, so leaving the trigger again changes
    // nothing.
    if (data->TeleportDestinationType() != _teleportDestinationType) {
        data->SetTeleportDestinationType(_teleportDestinationType);
    }
}

void TeleportDestinationChanger::OnContactExit(Collider& other) {
    // Colliders without a ready unit are passed over. Unlike a teleport, this makes no difference
    // between the player and other units.
    if (const TeleportBeacon* beacon = TeleportBeacon::Of(other)) TeleportObject(*beacon);
}

}  // namespace game
