#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Closes the tutorial's cards, and walks where its arrow points unless it is busy on the arena.
class FollowTutorial : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
