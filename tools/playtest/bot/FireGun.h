#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Buys a barrage when the arena shows a boss, or many more enemies than friends, and does not walk out into one.
class FireGun : public Behaviour {
public:
    bool TryAct(Hands& hands) override;

private:
    bool _isOnTheWay = false;  ///< It does not turn back when the count changes meanwhile.
};

}  // namespace playtest
