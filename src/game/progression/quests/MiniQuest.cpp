/*
 * Adds progress to the saved record and, at the target, moves on to the next mini-quest. Listeners
 * hear OnUpdated before completion and OnCompleted after the record has changed.
 */
#include "game/progression/quests/MiniQuest.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/conditions/ConditionManager.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsState.h"

namespace game {

// With 8 of 10 done, adding 5 gives 13, and Complete leaves 3 for the next target. One call
// completes at most one mini-quest.
void MiniQuest::AddValue(double value) {
    _state.MiniQuestProgressCount += value;
    OnUpdated.Raise();
    if (_state.MiniQuestProgressCount >= _data.TargetCount) Complete();
}

void MiniQuest::ForceComplete() {
    // Rounds up so that the target is surely reached: 7.4 of 10 gets 3 and ends at 10.4. Past the
    // target it adds 0, which still completes.
    AddValue(std::max(0.0, std::ceil(_data.TargetCount - _state.MiniQuestProgressCount)));
}

void MiniQuest::Complete() {
    _state.MiniQuestProgressCount = std::max(0.0, _state.MiniQuestProgressCount - _data.TargetCount);
    // Raised before the report, so the first completion is sent as 1.
    ++_state.CompletedMiniQuestCount;
    ProxyAnalytics::SendMiniQuestCompleted(_state.Id, _state.CompletedMiniQuestCount);
    StatisticController::Instance().SetLastMiniQuestProperty();
    ConditionManager::UpdateCondition();
    OnCompleted.Raise();
}

float MiniQuest::GetProgress() const {
    return static_cast<float>(CappedProgress() / _data.TargetCount);
}

std::string MiniQuest::GetProgressText() const {
    return fmt::format("{}/{}", Helper::Truncate(CappedProgress()), _data.TargetCount);
}

// Keeps the surplus out of bar and text while OnUpdated runs: 13 of 10 counts as 10.
double MiniQuest::CappedProgress() const {
    return std::min<double>(_data.TargetCount, _state.MiniQuestProgressCount);
}

}  // namespace game
