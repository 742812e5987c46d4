/*
 * Tests a list of conditions, in which a null entry counts as met.
 */
#include "game/conditions/ConditionData.h"

#include <algorithm>

namespace game {

bool ConditionExtensions::IsAllCompleted(const Conditions& conditions) {
    return std::ranges::all_of(conditions, IsSafeReady);
}

}  // namespace game
