#pragma once

#include "game/progression/quests/Quest.h"

namespace game {

struct BossQuestAsset;
struct BossQuestStageData;

/// Counts the stages of bosses that are killed. Its bar moves with every hit.
class BossQuest : public Quest {
public:
    BossQuest(const BossQuestAsset& asset, std::shared_ptr<QuestState> state);

    /// Null once every stage is done.
    const BossQuestStageData* TryGetCurrentBossData() const;

    void Prepare() override;
    std::string GetMiniQuestProgressText() const override;
    void Clear() override;

private:
    float GetMiniQuestShare(int index) const override;

    const BossQuestAsset& _bossAsset;
    Subscription _stageKilled;
    Subscription _hpUpdated;
};

}  // namespace game
