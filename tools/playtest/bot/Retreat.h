#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Whether the player is too badly hurt to fight: from when their hit points run really low, or below what two of the
/// hardest blows that they have lately taken would cost (but no higher than half), until they have mostly come back. If
/// nothing heals them on the base, they fight on as they are, until their health has come back some other way.
class Recovery {
public:
    /// Looks at the player's health. Called once a moment.
    void Update();

    bool IsRecovering() const { return _stage == Stage::Recovering; }

private:
    enum class Stage { Fit, Recovering, NothingHeals };

    Stage _stage = Stage::Fit;
    float _lastHp = 0;
    float _hardestBlow = 0;  ///< Of those lately taken; it fades, as a person forgets.
    double _giveUpAt = 0;    ///< Scaled time.
};

/// Takes a player who is recovering off the arena. On the base the behaviours after it may go on meanwhile.
class Retreat : public Behaviour {
public:
    explicit Retreat(Recovery& recovery) : _recovery(recovery) {}

    bool TryAct(Hands& hands) override;

private:
    Recovery& _recovery;
};

/// Keeps a player who is recovering at home, rather than out fighting or mining.
class HealAtHome : public Behaviour {
public:
    explicit HealAtHome(const Recovery& recovery) : _recovery(recovery) {}

    bool TryAct(Hands& hands) override;

private:
    const Recovery& _recovery;
};

}  // namespace playtest
