#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"
#include "game/progression/quests/QuestType.h"

namespace game {

class RewardData;
struct QuestAsset;

/// A quest as the interface sees it. Hold it by `shared_ptr`: the finish window uses it after it has ended.
class IQuestView {
public:
    virtual ~IQuestView() = default;

    virtual const QuestAsset& Asset() const = 0;

    virtual Event<>& OnUpdated() = 0;
    virtual Event<>& OnMiniQuestUpdated() = 0;
    virtual Event<>& OnMiniQuestCompleted() = 0;
    virtual Event<>& OnMiniQuestCollectReward() = 0;

    virtual std::string GetMiniQuestProgressText() const = 0;
    virtual int GetCompletedMiniQuestCount() const = 0;
    virtual int GetMaxMiniQuestsCount() const = 0;
    virtual int GetCollectMiniQuestCount() const = 0;

    /// These two are of the earliest mini-quest whose reward has not been given: null and 0 when all have.
    virtual std::shared_ptr<RewardData> GetCurrentRewardData() const = 0;
    virtual float GetCurrentBattlePassRewardPoints() const = 0;

    virtual bool CanCollectRewardMiniQuest() const = 0;

    /// Gives the earliest open reward, if there is one.
    virtual void CollectRewardMiniQuest(MiniQuestGiveRewardType type) = 0;

    /// How far to fill a bar on which each marker takes up the share `iconDelta`. It may leave the range 0 to 1.
    virtual float GetCurrentViewQuestProgress(bool isCollecting, float iconDelta) const = 0;
    virtual bool IsAllMiniQuestsComplete() const = 0;
};

}  // namespace game
