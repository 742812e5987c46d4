#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// In a mining quest, stands by the arena's nearest rock. The player strikes it unasked, and any enemy in reach first.
class Mine : public Behaviour {
public:
    /// From a rock's centre, a place beside it from which every pickaxe reaches.
    static constexpr float BesideARock = 1.9f;

    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
