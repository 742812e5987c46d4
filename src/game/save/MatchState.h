#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/base/buildings/BuildingsState.h"
#include "game/battle/enemies/EnemyBrainState.h"
#include "game/battle/units/CloneSide.h"

namespace game {

struct EnemyMatchState : ISaveState {
    void Describe(Fields& fields);

    std::optional<std::string> Name;
    int AvatarIconIndex = -1;  ///< Below 0 until one is drawn.
    EnemyBrainState BrainState;
};

struct SideStatisticMatchState : ISaveState {
    void Describe(Fields& fields);

    int Kills = 0;
    int Deaths = 0;
};

/// What lives for one match only.
struct MatchState : ISaveState {
    void Describe(Fields& fields);

    /// The buildings go only with a match that was finished; those of one that merely expired stay.
    void Clear();

    /// Clears, and gives every side fresh records.
    void Restart();

    /// Whether every side has its records.
    bool Validate() const;
    bool ValidateForEnemyViews() const;
    bool ValidateForEnemyNames() const;

    void AddKill(CloneSide side);
    void AddDeath(CloneSide side);

    std::int64_t LastTime = 0;  ///< The Unix second of the last save, from which the match expires.
    bool IsFinished = false;
    std::map<CloneSide, EnemyMatchState> EnemyMatchStates;
    std::map<CloneSide, SideStatisticMatchState> SideStatisticMatchStates;
    BuildingsState TimedBuildingsState;
};

}  // namespace game
