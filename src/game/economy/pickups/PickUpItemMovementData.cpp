/*
 * Lists the tuning values of pick-up flights under their member names. The scatter radii and
 * heights are pairs that bound a random draw, so each minimum belongs at or below its maximum.
 */
#include "game/economy/pickups/PickUpItemMovementData.h"

#include "engine/content/Fields.h"

namespace game {

void PickUpItemMovementData::Describe(Fields& fields) {
    fields.Add("MinFirstScatterRadius", MinFirstScatterRadius);
    fields.Add("MaxFirstScatterRadius", MaxFirstScatterRadius);
    fields.Add("MinFirstScatterHeight", MinFirstScatterHeight);
    fields.Add("MaxFirstScatterHeight", MaxFirstScatterHeight);
    fields.Add("FirstScatterFlightTime", FirstScatterFlightTime);
    fields.Add("SecondFromFirstScatterPercent", SecondFromFirstScatterPercent);
    fields.Add("MoveToCollectorTime", MoveToCollectorTime);
}

}  // namespace game
