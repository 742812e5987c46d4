#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Opens the base's chests, breaks its rocks and empties its vault. Only a full vault is worth leaving the arena for.
class GatherAtHome : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
