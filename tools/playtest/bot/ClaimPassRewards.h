#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// At home, opens the battle pass when its button shows the mark of a prize to claim; the prizes themselves are
/// claimed by `AnswerWindows`. After a press it leaves the button alone for a while, in case the window had nothing
/// that it could reach.
class ClaimPassRewards : public Behaviour {
public:
    bool TryAct(Hands& hands) override;

private:
    double _pressedAt = -1e9;  ///< Unscaled time.
};

}  // namespace playtest
