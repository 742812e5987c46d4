#pragma once

#include "game/save/ISaveState.h"

namespace game {

struct PetState : ISaveState {
    void Describe(Fields& fields);

    std::string Id;
    int GetForRVCount = 0;     ///< Videos watched for it.
    bool IsAvailable = false;  ///< Owned.
};

/// The pet collection.
struct PetStates : ISaveState {
    void Describe(Fields& fields);

    PetState& GetOrCreateNew(const std::string& id) { return GetOrAddWithId(States, id); }

    StatesById<PetState> States;
    std::string CurrentPet;
};

}  // namespace game
