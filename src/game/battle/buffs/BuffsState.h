#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/save/ISaveState.h"

namespace game {

struct BuffState : ISaveState {
    void Describe(Fields& fields);

    /// Whether its end time has come, or it has none.
    bool IsOver() const;

    std::int64_t EndTime = 0;  ///< A Unix second.
    float Value = 0;           ///< A robot's or drone's hit points.
};

/// The running buffs, by id. Each shares its record with this map, and may outlive its place in it.
struct BuffsState : ISaveState {
    void Describe(Fields& fields);

    std::shared_ptr<BuffState> TryGetOrCreateNew(const std::string& id);

    /// Null when there is none.
    std::shared_ptr<BuffState> TryGet(std::string_view id) const;

    /// Removes the records whose end has come, but for those of `inUse`, and returns them.
    std::vector<std::shared_ptr<BuffState>> TryRemoveOldBuffs(std::span<const BuffState* const> inUse = {});

    StatesById<std::shared_ptr<BuffState>> BuffStates;
};

}  // namespace game
