/*
 * Holds the player's progress as nested records: seasons by id, and within each its levels by a
 * text key. The defaults describe a season with no score, no premium and nothing claimed.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "game/save/ISaveState.h"

namespace game {

struct BattlePassSeasonLevelState : ISaveState {
    void Describe(Fields& fields);

    bool FreeRewardClaimed = false;
    bool PremiumRewardClaimed = false;
    // Goes up by one for each video viewed to its end callback.
    int RewardVideoCount = 0;
};

struct BattlePassSeasonState : ISaveState {
    static std::string GetLevelStateKey(int index) { return "level_" + std::to_string(index); }

    void Describe(Fields& fields);
    // Counts from 0, so index 0 gives "level_0". Asking for a level not seen before adds a default
    // state, so even a read can grow the map.
    BattlePassSeasonLevelState& GetOrCreateLevelState(int index) { return LevelStates[GetLevelStateKey(index)]; }

    std::string Id;
    bool IsEnd = false;
    std::int64_t StartTimestamp = 0;
    bool HasPremium = false;
    float Score = 0;
    // Kept with the season, so the unlock view is not shown again when the window is rebuilt.
    bool WasShowUnlockPremium = false;
    StatesById<BattlePassSeasonLevelState> LevelStates;  ///< By "level_0", "level_1" and so on.
};

struct BattlePassSeasonStates : ISaveState {
    void Describe(Fields& fields);
    BattlePassSeasonState* TryGetState(std::string_view id);
    BattlePassSeasonState& GetOrCreateNew(const std::string& id);

    StatesById<BattlePassSeasonState> States;
};

/// The progress of every season.
struct BattlePassState : ISaveState {
    void Describe(Fields& fields);

    std::optional<std::string> CurrentSeasonId;  ///< An empty text between seasons.
    BattlePassSeasonStates SeasonStates;
};

}  // namespace game
