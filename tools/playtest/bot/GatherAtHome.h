#pragma once

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Stint.h"

namespace playtest {

/// Opens the base's chests, breaks its rocks and empties its vault. Only a full vault is worth leaving the arena for,
/// and only once a trip home makes sense.
class GatherAtHome : public Behaviour {
public:
    explicit GatherAtHome(const Stint& stint) : _stint(stint) {}

    bool TryAct(Hands& hands) override;

private:
    const Stint& _stint;
};

}  // namespace playtest
