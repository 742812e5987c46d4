#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Steps out of the reach of death zones, mines, traps and marked blows. It leaves at a slant, so that one which lies
/// in its way is rounded in the end.
class Dodge : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
