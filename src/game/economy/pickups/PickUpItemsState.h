#pragma once

#include "game/save/ISaveState.h"

namespace game {

struct PickUpItemState : ISaveState {
    void Describe(Fields& fields);

    std::string Id;
    bool IsCollected = false;
};

/// The pick-ups that can be taken only once.
struct PickUpItemsState : ISaveState {
    void Describe(Fields& fields);

    PickUpItemState& TryGetOrCreateNew(const std::string& id) { return GetOrAddWithId(PickUpItemStates, id); }

    StatesById<PickUpItemState> PickUpItemStates;
};

}  // namespace game
