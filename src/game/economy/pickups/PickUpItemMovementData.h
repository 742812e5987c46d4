#pragma once

#include "game/framework/Prelude.h"

namespace game {

/// How a pick-up is thrown out, and how it flies to its collector. Times are seconds.
struct PickUpItemMovementData {
    void Describe(Fields& fields);

    float MinFirstScatterRadius = 1;
    float MaxFirstScatterRadius = 3;
    float MinFirstScatterHeight = 1;
    float MaxFirstScatterHeight = 3;
    float FirstScatterFlightTime = 1;
    float SecondFromFirstScatterPercent = 0.25f;  ///< The bounce, as a fraction of the first hop.
    float MoveToCollectorTime = 0.5f;
};

}  // namespace game
