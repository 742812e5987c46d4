#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Brings its ammunition to a turret that has room for it all.
class FeedTurret : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

/// Once a pump or the player's back is full, takes all the balloons that he can carry to a vat.
class CarryBalloons : public Behaviour {
public:
    bool TryAct(Hands& hands) override;

private:
    enum class Stage { Idle, Collecting, Delivering };

    Stage _stage = Stage::Idle;
};

}  // namespace playtest
