/*
 * Works out when a buff ends and stamps that time on its saved record.
 */
#include "game/battle/buffs/Buff.h"

#include "game/settings/TimeManager.h"

namespace game {

std::int64_t Buff::GetEndTime() const {
    return _asset.IsAlways ? Never : TimeManager::Timestamp() + _asset.Duration;
}

void Buff::StampEndTime() {
    // An end time of 0 or less counts as not yet set.
    if (_state->EndTime <= 0) _state->EndTime = GetEndTime();
}

}  // namespace game
