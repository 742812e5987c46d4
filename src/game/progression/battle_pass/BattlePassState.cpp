/*
 * Names the saved fields of the battle pass, from the current season down to the claims of a
 * level, and finds the state of a season by its id.
 */
#include "game/progression/battle_pass/BattlePassState.h"

#include "engine/content/Fields.h"

namespace game {

void BattlePassSeasonLevelState::Describe(Fields& fields) {
    fields.Add("FreeRewardClaimed", FreeRewardClaimed);
    fields.Add("PremiumRewardClaimed", PremiumRewardClaimed);
    fields.Add("RewardVideoCount", RewardVideoCount);
}

void BattlePassSeasonState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("IsEnd", IsEnd);
    fields.Add("StartTimestamp", StartTimestamp);
    fields.Add("HasPremium", HasPremium);
    fields.Add("Score", Score);
    fields.Add("WasShowUnlockPremium", WasShowUnlockPremium);
    fields.Add("LevelStates", LevelStates);
}

void BattlePassSeasonStates::Describe(Fields& fields) {
    fields.Add("States", States);
}

// Looks without adding: an unknown id gives null and leaves `States` as it was. The pointer leads
// into the map, so changes through it alter the stored state, and it must not be kept beyond the
// entry's life.
BattlePassSeasonState* BattlePassSeasonStates::TryGetState(std::string_view id) {
    const auto found = States.find(id);
    return found == States.end() ? nullptr : &found->second;
}

BattlePassSeasonState& BattlePassSeasonStates::GetOrCreateNew(const std::string& id) {
    return GetOrAddWithId(States, id);
}

void BattlePassState::Describe(Fields& fields) {
    fields.Add("CurrentSeasonId", CurrentSeasonId);
    fields.Add("SeasonStates", SeasonStates);
}

}  // namespace game
