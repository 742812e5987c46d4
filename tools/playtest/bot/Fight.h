#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Walks up to the nearest enemy on the arena, where the player strikes unasked. With none, it waits in the middle.
class Fight : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
