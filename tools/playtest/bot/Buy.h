#pragma once

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Stint.h"

namespace playtest {

/// Stands on the cheapest pad that the player can pay off in full, once a trip home makes sense.
class Buy : public Behaviour {
public:
    explicit Buy(const Stint& stint) : _stint(stint) {}

    bool TryAct(Hands& hands) override;

private:
    const Stint& _stint;
};

}  // namespace playtest
