#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "game/progression/quests/QuestAsset.h"

namespace game {

class MiniQuest;
struct QuestState;

/// Takes a quest through its mini-quests, one at a time.
class MiniQuestsLogic {
public:
    /// Both must outlive it. Counts that the list cannot have are brought into its range.
    void Prepare(std::span<const MiniQuestData> datas, QuestState& state);

    /// Completes at once whatever the saved progress has reached already.
    void Start();
    void Clear();

    void AddValue(double value);
    void ForceCompleteMiniQuest();

    /// Gives the earliest open reward.
    void CollectReward(MiniQuestGiveRewardType type);

    bool IsAllComplete() const;
    bool HasCurrentMiniQuest() const { return _currentMiniQuest != nullptr; }

    /// These two are of the running mini-quest: 0 and empty when there is none.
    float GetProgress() const;
    std::string GetProgressText() const;

    Event<> OnAllCompleted;
    Event<> MiniQuestCompleted;
    Event<> MiniQuestUpdated;
    Event<> MiniQuestCollectReward;

private:
    void SetCurrentMiniQuest();
    void OnMiniQuestCompleted();

    std::span<const MiniQuestData> _datas;
    QuestState* _state = nullptr;
    std::shared_ptr<MiniQuest> _currentMiniQuest;  ///< Call it through a copy: it is dropped from inside its own call.
    Subscription _updates;
    Subscription _completion;
};

}  // namespace game
