/*
 * Turns a number of seconds into clock text and cuts float seconds down to whole ones.
 */
#include "game/framework/TimeFormatUtils.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace game {

// 3725 gives 01:02:05. Hours are not wrapped into days, so 360000 gives 100:00:00.
std::string TimeFormatUtils::GetStringFromSeconds(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int TimeFormatUtils::WholeSeconds(float seconds) {
    // The cap is applied in double, which holds the largest int exactly where float does not. NaN
    // fails the comparison and gives 0.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

}  // namespace game
