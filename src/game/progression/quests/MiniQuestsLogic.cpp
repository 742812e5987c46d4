/*
 * Works through a list of mini-quests by keeping an object for the first one not yet completed and
 * replacing it when it reports completion. `Prepare` has to come first, because the other calls
 * read the list and the state that it stores. The position in the list is not kept here but read
 * from the state's completed count, so a saved quest resumes where it stood. Owners follow along
 * through the four public events.
 */
#include "game/progression/quests/MiniQuestsLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/MiniQuest.h"
#include "game/save/GameState.h"
#include "game/save/SaveManager.h"
#include "game/settings/Facade.h"

namespace game {

void MiniQuestsLogic::Prepare(std::span<const MiniQuestData> datas, QuestState& state) {
    _datas = datas;
    _state = &state;
    state.CompletedMiniQuestCount = std::clamp(state.CompletedMiniQuestCount, 0, static_cast<int>(datas.size()));
    // The completed count is clamped first because it is the upper bound here. With 3 mini-quests,
    // saved counts of 5 and 4 both become 3.
    state.CollectRewardMiniQuestCount = std::clamp(state.CollectRewardMiniQuestCount, 0, state.CompletedMiniQuestCount);
    SetCurrentMiniQuest();
}

void MiniQuestsLogic::Start() {
    if (IsAllComplete()) {
        OnAllCompleted.Raise();
    } else {
        AddValue(0);
    }
}

void MiniQuestsLogic::Clear() {
    _updates = {};
    _completion = {};
    _currentMiniQuest.reset();
}

void MiniQuestsLogic::AddValue(double value) {
    if (const std::shared_ptr<MiniQuest> miniQuest = _currentMiniQuest) {
        miniQuest->AddValue(value);
    } else {
        Log::Error("_currentMiniQuest is null");
    }
}

void MiniQuestsLogic::ForceCompleteMiniQuest() {
    if (const std::shared_ptr<MiniQuest> miniQuest = _currentMiniQuest) miniQuest->ForceComplete();
}

void MiniQuestsLogic::CollectReward(MiniQuestGiveRewardType type) {
    RewardExtensions::GiveMiniQuestRewards(type, *_state, _datas);
    MiniQuestCollectReward.Raise();
}

bool MiniQuestsLogic::IsAllComplete() const {
    // An empty list counts as complete, since 0 >= 0.
    return _state->CompletedMiniQuestCount >= std::ssize(_datas);
}

float MiniQuestsLogic::GetProgress() const {
    return _currentMiniQuest ? _currentMiniQuest->GetProgress() : 0;
}

std::string MiniQuestsLogic::GetProgressText() const {
    return _currentMiniQuest ? _currentMiniQuest->GetProgressText() : "";
}

void MiniQuestsLogic::SetCurrentMiniQuest() {
    if (IsAllComplete()) return;
    // The completed count doubles as the index of the next mini-quest: with 2 done, `_datas[2]` is
    // the third. The check above keeps it inside the list.
    _currentMiniQuest = std::make_shared<MiniQuest>(_datas[_state->CompletedMiniQuestCount], *_state);
    _updates = _currentMiniQuest->OnUpdated.Subscribe([this] { MiniQuestUpdated.Raise(); });
    _completion = _currentMiniQuest->OnCompleted.Subscribe([this] { OnMiniQuestCompleted(); });
    StatisticController::Instance().SetLastMiniQuestStartedProperty();
}

void MiniQuestsLogic::OnMiniQuestCompleted() {
    int& miniQuestIndex = Facade::State().QuestsState.MiniQuestIndex;
    Helper::Increment(miniQuestIndex);
    ProxyAnalytics::SendLevelComplete(miniQuestIndex);
    SaveManager::SaveAll();
    // Clearing before the event means its listeners find no running mini-quest and a progress of
    // 0. The next one is set up only after they have run.
    Clear();
    MiniQuestCompleted.Raise();
    if (IsAllComplete()) {
        OnAllCompleted.Raise();
    } else {
        SetCurrentMiniQuest();
    }
}

}  // namespace game
