#pragma once

#include <optional>

#include "game/save/ISaveState.h"

namespace game {

struct SkinState : ISaveState {
    void Describe(Fields& fields);

    std::string Id;
    int GetForRVCount = 0;     ///< Videos watched for it.
    bool IsAvailable = false;  ///< Owned.
};

/// The player's skins, or the base's.
struct SkinStates : ISaveState {
    void Describe(Fields& fields);

    SkinState& GetOrCreateNew(const std::string& id) { return GetOrAddWithId(States, id); }

    std::optional<std::string> CurrentSkin;
    StatesById<SkinState> States;
};

}  // namespace game
