/*
 * Keeps the opened flag of each container under its id; asking for an id that has no record yet
 * adds one.
 */
#pragma once

#include "game/save/ISaveState.h"

namespace game {

struct LootContainerState {
    void Describe(Fields& fields);

    std::string Id;
    bool IsOpened = false;
};

/// Which loot containers have been opened.
struct LootContainersState {
    void Describe(Fields& fields);

    LootContainerState& GetOrCreateNewState(const std::string& id) { return GetOrAddWithId(States, id); }

    StatesById<LootContainerState> States;
};

}  // namespace game
