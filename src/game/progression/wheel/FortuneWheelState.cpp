/*
 * Ties the wheel's win count and slot rewards to their names in the save.
 */
#include "game/progression/wheel/FortuneWheelState.h"

#include "engine/content/Fields.h"

namespace game {

void FortuneWheelState::Describe(Fields& fields) {
    fields.Add("ReceivedRewardCount", ReceivedRewardCount);
    fields.Add("RewardIds", RewardIds);
}

}  // namespace game
