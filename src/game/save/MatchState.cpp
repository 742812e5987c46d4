/*
 * Keeps the records of the current match and tells whether they are complete enough to use.
 * `Restart` creates a record for each side that `Helper` lists, and the checks go through the same
 * lists. Names and avatars are filled in later, so a match that has just been restarted passes
 * `Validate` but not yet the check for names.
 */
#include "game/save/MatchState.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/analytics/StatisticController.h"
#include "game/framework/Helper.h"

namespace game {

void EnemyMatchState::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("AvatarIconIndex", AvatarIconIndex);
    fields.Add("BrainState", BrainState);
}

void SideStatisticMatchState::Describe(Fields& fields) {
    fields.Add("Kills", Kills);
    fields.Add("Deaths", Deaths);
}

void MatchState::Describe(Fields& fields) {
    fields.Add("LastTime", LastTime);
    fields.Add("IsFinished", IsFinished);
    fields.Add("EnemyMatchStates", EnemyMatchStates);
    fields.Add("SideStatisticMatchStates", SideStatisticMatchStates);
    fields.Add("TimedBuildingsState", TimedBuildingsState);
}

void MatchState::Clear() {
    // Has to read `IsFinished` before it is reset below; otherwise the buildings of a finished
    // match would be carried into the next.
    if (IsFinished) TimedBuildingsState.BuildingPlaceStates.clear();
    LastTime = 0;
    EnemyMatchStates.clear();
    SideStatisticMatchStates.clear();
    IsFinished = false;
}

void MatchState::Restart() {
    Clear();
    // The maps are empty after `Clear`, so each side starts from defaults: no name, avatar -1, no
    // kills or deaths.
    for (const CloneSide side : Helper::GetEnemySides()) EnemyMatchStates.try_emplace(side);
    for (const CloneSide side : Helper::GetStatisticMatchSides()) SideStatisticMatchStates.try_emplace(side);
}

bool MatchState::Validate() const {
    return std::ranges::all_of(Helper::GetEnemySides(),
                               [this](CloneSide side) { return EnemyMatchStates.contains(side); }) &&
           std::ranges::all_of(Helper::GetStatisticMatchSides(),
                               [this](CloneSide side) { return SideStatisticMatchStates.contains(side); });
}

bool MatchState::ValidateForEnemyViews() const {
    return std::ranges::all_of(Helper::GetEnemySides(), [this](CloneSide side) {
        const auto enemy = EnemyMatchStates.find(side);
        // The boss passes without an avatar, even without a record. For the others index 0 is a
        // valid avatar, while the default -1 fails.
        return side == CloneSide::Boss || (enemy != EnemyMatchStates.end() && enemy->second.AvatarIconIndex >= 0);
    });
}

bool MatchState::ValidateForEnemyNames() const {
    return std::ranges::all_of(Helper::GetEnemySides(), [this](CloneSide side) {
        const auto enemy = EnemyMatchStates.find(side);
        // A name that was never set and an empty one both fail. Unlike the check for views, this
        // one makes no exception for the boss.
        return enemy != EnemyMatchStates.end() && !enemy->second.Name.value_or("").empty();
    });
}

void MatchState::AddKill(CloneSide side) {
    // Indexing adds a zeroed record if the side has none, so a kill is counted even before
    // `Restart`. The count goes up before the statistics are told, so they can read the new value.
    Helper::Increment(SideStatisticMatchStates[side].Kills);
    if (side == CloneSide::Player) StatisticController::Instance().SetPlayerSideKillsProperty();
}

void MatchState::AddDeath(CloneSide side) {
    Helper::Increment(SideStatisticMatchStates[side].Deaths);
    if (side == CloneSide::Player) StatisticController::Instance().SetPlayerSideDeathsProperty();
}

}  // namespace game
