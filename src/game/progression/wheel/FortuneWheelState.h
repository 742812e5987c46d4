#pragma once

#include <vector>

#include "game/save/ISaveState.h"

namespace game {

/// How often the wheel has paid, and what is on it.
struct FortuneWheelState : ISaveState {
    void Describe(Fields& fields);

    int ReceivedRewardCount = 0;
    std::vector<std::string> RewardIds;  ///< By slot; empty for a slot without a reward.
};

}  // namespace game
