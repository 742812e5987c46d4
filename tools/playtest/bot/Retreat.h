#pragma once

#include "engine/core/Math.h"
#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Takes a badly hurt player home, and keeps them there while they heal. If nothing heals them, it lets them fight on
/// and does not try again until their health has come back some other way.
class Retreat : public Behaviour {
public:
    bool TryAct(Hands& hands) override;

private:
    enum class Stage { Fit, Retreating, NothingHeals };

    Stage _stage = Stage::Fit;
    float _lastHp = 0;
    double _giveUpAt = 0;  ///< Scaled time.
};

}  // namespace playtest
