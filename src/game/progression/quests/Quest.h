#pragma once

#include <memory>
#include <vector>

#include "game/progression/quests/IQuestView.h"
#include "game/progression/quests/MiniQuestsLogic.h"

namespace game {

struct QuestState;

/// One play of a quest. Each kind feeds the running mini-quest from a source of its own, from `Prepare` until `Clear`.
class Quest : public IQuestView {
public:
    Quest(const QuestAsset& asset, std::shared_ptr<QuestState> state) : _asset(asset), _state(std::move(state)) {}

    const QuestAsset& Asset() const final { return _asset; }
    QuestState& State() const { return *_state; }

    Event<>& OnUpdated() final { return _onUpdated; }
    Event<>& OnMiniQuestUpdated() final { return _onMiniQuestUpdated; }
    Event<>& OnMiniQuestCompleted() final { return _onMiniQuestCompleted; }
    Event<>& OnMiniQuestCollectReward() final { return _onMiniQuestCollectReward; }
    Event<>& OnCompleted() { return _onCompleted; }

    int GetCompletedMiniQuestCount() const final;
    int GetMaxMiniQuestsCount() const final;
    int GetCollectMiniQuestCount() const final;
    Reward GetCurrentRewardData() const final;
    float GetCurrentBattlePassRewardPoints() const final;
    bool CanCollectRewardMiniQuest() const final;
    void CollectRewardMiniQuest(MiniQuestGiveRewardType type) final;
    float GetCurrentViewQuestProgress(bool isCollecting, float iconDelta) const final;
    bool IsAllMiniQuestsComplete() const final { return _miniQuestsLogic.IsAllComplete(); }

    /// Comes before everything else.
    virtual void Prepare();

    /// It ends at once if the save has all its mini-quests complete.
    void Start();
    void End();

    /// Stops listening. Open rewards can still be collected, though no event tells of it.
    virtual void Clear();

    void ForceCompleteMiniQuest() { _miniQuestsLogic.ForceCompleteMiniQuest(); }
    void ForceCompleteAllMiniQuests();

protected:
    MiniQuestsLogic _miniQuestsLogic;

private:
    /// How much of the running mini-quest, which has that index, the bar shows as done.
    virtual float GetMiniQuestShare(int index) const;

    const QuestAsset& _asset;
    std::shared_ptr<QuestState> _state;
    Event<> _onUpdated;
    Event<> _onMiniQuestUpdated;
    Event<> _onMiniQuestCompleted;
    Event<> _onMiniQuestCollectReward;
    Event<> _onCompleted;
    std::vector<Subscription> _logicEvents;
};

}  // namespace game
