#pragma once

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Stint.h"

namespace playtest {

/// Stands in the zone of a building whose buff is for sale and can be paid for, on the way out to a fight rather than
/// in the middle of one.
class BuyBuffs : public Behaviour {
public:
    explicit BuyBuffs(const Stint& stint) : _stint(stint) {}

    bool TryAct(Hands& hands) override;

private:
    const Stint& _stint;
};

}  // namespace playtest
