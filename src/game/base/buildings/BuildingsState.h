#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/content/Kind.h"
#include "game/save/ISaveState.h"

namespace game {

/// Where a building's progress is kept: for good, or with the match.
enum class SaveBuildingType { None, Always, Match };

struct BuildingPlaceState : ISaveState {
    void Describe(Fields& fields);

    bool IsPreBuilt = false;  ///< The whole cost has left the inventory.
    bool IsBuilt = false;
    double LeftBuildCount = 0;
};

/// One building's progress. Each kind of building has a record of its own, whose name is written into the save.
struct BuildingState : Described, ISaveState {
    void Describe(Fields& fields) override;

    std::string Id;
    game::BuildingPlaceState BuildingPlaceState;
};

/// Base of the records of buildings that rest between uses.
struct ReloadingBuildingState : BuildingState {
    void Describe(Fields& fields) override;

    std::int64_t ReloadTime = 0;  ///< The Unix second at which the reload ends.
};

struct EmptyBuildingState : BuildingState {};

/// The buildings of the install, or of one match, by id.
struct BuildingsState : ISaveState {
    void Describe(Fields& fields);

    /// Null when there is none.
    std::shared_ptr<BuildingState> TryGet(std::string_view id) const;

    /// Throws when the id has a record of another kind.
    template <class T>
    std::shared_ptr<T> TryGetOrCreateNew(const std::string& id) {
        std::shared_ptr<BuildingState>& state = BuildingPlaceStates[id];
        if (!state) {
            state = std::make_shared<T>();
            state->Id = id;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(state);
        if (!typed) throw std::runtime_error("The saved building " + id + " is of another kind");
        return typed;
    }

    StatesById<std::shared_ptr<BuildingState>> BuildingPlaceStates;
};

}  // namespace game
