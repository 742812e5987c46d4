/*
 * Answers the interface's questions from the asset and the saved state, and passes the mini-quest
 * logic's events on as the quest's own. `Prepare` makes those links and `Clear` cuts them. When
 * the logic reports that all is complete, `End` marks the state, tells its listeners and clears
 * up.
 */
#include "game/progression/quests/Quest.h"

#include "game/progression/quests/QuestsState.h"

namespace game {

int Quest::GetCompletedMiniQuestCount() const {
    return _state->CompletedMiniQuestCount;
}

int Quest::GetMaxMiniQuestsCount() const {
    return static_cast<int>(_asset.MiniQuestDatas.size());
}

int Quest::GetCollectMiniQuestCount() const {
    return _state->CollectRewardMiniQuestCount;
}

Reward Quest::GetCurrentRewardData() const {
    // The collected count is also the index of the earliest unclaimed reward. Once all are
    // collected it equals the list's size, and the lookup gives null.
    const MiniQuestData* data = _asset.FindMiniQuest(GetCollectMiniQuestCount());
    return data ? data->RewardData : nullptr;
}

float Quest::GetCurrentBattlePassRewardPoints() const {
    const MiniQuestData* data = _asset.FindMiniQuest(GetCollectMiniQuestCount());
    return data ? data->BattlePassPoints : 0;
}

bool Quest::CanCollectRewardMiniQuest() const {
    return GetCollectMiniQuestCount() < GetCompletedMiniQuestCount();
}

void Quest::CollectRewardMiniQuest(MiniQuestGiveRewardType type) {
    if (CanCollectRewardMiniQuest()) _miniQuestsLogic.CollectReward(type);
}

float Quest::GetCurrentViewQuestProgress(bool isCollecting, float iconDelta) const {
    // While a reward waits, the fill goes half a marker further, to reach in under the pulsing
    // icon.
    float progress = isCollecting ? iconDelta * 0.5f : 0;
    const int count = GetMaxMiniQuestsCount();
    if (count <= 0) return progress;

    // The bar is shared between `count` equal parts and the `count - 1` markers between them. With
    // 4 mini-quests and markers of 0.1, a part is (1 - 0.4 + 0.1) / 4 = 0.175. With one completed,
    // the fill is 0.05 + 0.175 = 0.225 while its reward waits and 0.275 once that is claimed,
    // before any progress on the second.
    const float part = (1 - static_cast<float>(count) * iconDelta + iconDelta) / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        if (index >= GetCompletedMiniQuestCount()) return progress + part * GetMiniQuestShare(index);
        progress += part;
        if (index < GetCollectMiniQuestCount()) progress += iconDelta;
    }
    return progress;
}

float Quest::GetMiniQuestShare(int index) const {
    return static_cast<float>(_state->MiniQuestProgressCount / _asset.MiniQuestDatas[index].TargetCount);
}

void Quest::Prepare() {
    const auto passOn = [this](Event<>& from, Event<>& to) {
        _logicEvents.push_back(from.Subscribe([&to] { to.Raise(); }));
    };
    _logicEvents.push_back(_miniQuestsLogic.OnAllCompleted.Subscribe([this] { End(); }));
    passOn(_miniQuestsLogic.MiniQuestUpdated, _onMiniQuestUpdated);
    passOn(_miniQuestsLogic.MiniQuestCompleted, _onMiniQuestCompleted);
    passOn(_miniQuestsLogic.MiniQuestCollectReward, _onMiniQuestCollectReward);
    _miniQuestsLogic.Prepare(_asset.MiniQuestDatas, *_state);
}

void Quest::Start() {
    _miniQuestsLogic.Start();
    _onUpdated.Raise();
}

void Quest::End() {
    // Set before the event, so that listeners already read the quest as completed.
    _state->IsCompleted = true;
    _onCompleted.Raise();
    Clear();
}

void Quest::Clear() {
    _logicEvents.clear();
    _miniQuestsLogic.Clear();
}

// Each forced completion puts the next mini-quest in place or, after the last, leaves none, which
// ends the loop.
void Quest::ForceCompleteAllMiniQuests() {
    while (_miniQuestsLogic.HasCurrentMiniQuest()) ForceCompleteMiniQuest();
}

}  // namespace game
