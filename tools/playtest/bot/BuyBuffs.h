#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Stands in the zone of a building whose buff is for sale and can be paid for.
class BuyBuffs : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
