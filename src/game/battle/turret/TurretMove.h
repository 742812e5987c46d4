#pragma once

#include "game/battle/ai/UnitMove.h"

namespace game {

class UnitData;

/// Turns a turret on the spot.
class TurretMove : public UnitMove {
public:
    /// Starts the turn toward the unit's enemy, if it has one.
    void UpdateRotation(UnitData& data) const;
};

}  // namespace game
