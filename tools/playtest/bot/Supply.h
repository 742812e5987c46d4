#pragma once

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Stint.h"

namespace playtest {

/// Brings its ammunition to a turret that has room for it all, once a trip home makes sense.
class FeedTurret : public Behaviour {
public:
    explicit FeedTurret(const Stint& stint) : _stint(stint) {}

    bool TryAct(Hands& hands) override;

private:
    const Stint& _stint;
};

/// Once a pump or the player's back is full, takes all the balloons that he can carry to a vat. It does not leave a
/// fight for them before a trip home makes sense, and makes one round between two outings, as the pumps fill again
/// faster than that.
class CarryBalloons : public Behaviour {
public:
    explicit CarryBalloons(const Stint& stint) : _stint(stint) {}

    bool TryAct(Hands& hands) override;

private:
    enum class Stage { Idle, Collecting, Delivering };

    const Stint& _stint;
    Stage _stage = Stage::Idle;
    int _lastOuting = -1;  ///< That of the last round.
};

}  // namespace playtest
