#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Stands on the cheapest pad that the player can pay off in full.
class Buy : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
