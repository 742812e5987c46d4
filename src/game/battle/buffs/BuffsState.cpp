/*
 * Keeps a record of end time and value for each buff id, shared by pointer with the buff that runs
 * on it. Records are made on demand and stay until a purge finds them over and not in use.
 */
#include "game/battle/buffs/BuffsState.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/settings/TimeManager.h"

namespace game {

void BuffState::Describe(Fields& fields) {
    fields.Add("EndTime", EndTime);
    fields.Add("Value", Value);
}

// The end second itself counts as over: an EndTime of 1000 is running at 999 and over at 1000.
bool BuffState::IsOver() const {
    return EndTime <= TimeManager::Timestamp();
}

void BuffsState::Describe(Fields& fields) {
    fields.Add("BuffStates", BuffStates);
}

std::shared_ptr<BuffState> BuffsState::TryGetOrCreateNew(const std::string& id) {
    // For a new id the map puts in an empty pointer, which the next line fills.
    std::shared_ptr<BuffState>& state = BuffStates[id];
    if (!state) state = std::make_shared<BuffState>();
    return state;
}

std::shared_ptr<BuffState> BuffsState::TryGet(std::string_view id) const {
    const auto found = BuffStates.find(id);
    return found == BuffStates.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<BuffState>> BuffsState::TryRemoveOldBuffs(std::span<const BuffState* const> inUse) {
    std::vector<std::shared_ptr<BuffState>> removed;
    std::erase_if(BuffStates, [&](const auto& entry) {
        if (!entry.second->IsOver() || std::ranges::find(inUse, entry.second.get()) != inUse.end()) return false;
        // The pointer is copied before the entry is erased, so the record lives on for the caller.
        removed.push_back(entry.second);
        return true;
    });
    return removed;
}

}  // namespace game
