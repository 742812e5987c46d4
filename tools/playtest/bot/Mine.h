#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// In a mining quest, stands by the arena's nearest rock. The player strikes it unasked, and any enemy in reach first.
class Mine : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
