#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/framework/Prelude.h"
#include "game/progression/quests/QuestType.h"

namespace game {

struct QuestAsset;

/// A stretch of the chain of quests that the stages map shows as one place.
struct QuestStageAsset : Asset {
    void Describe(Fields& fields) override;

    bool IsComingSoon = false;
    const Sprite* Icon = nullptr;
    std::vector<const QuestAsset*> Quests;  ///< In the order of play. Null entries are skipped.
};

/// The catalogue of stages.
struct QuestStagesAsset : Asset {
    void Describe(Fields& fields) override;

    /// Null for `None`.
    const Sprite* GetQuestProgressIcon(QuestType type) const;

    std::vector<const QuestStageAsset*> Stages;

private:
    const Sprite* _killQuestProgressIcon = nullptr;
    const Sprite* _miningQuestProgressIcon = nullptr;
    const Sprite* _bossQuestProgressIcon = nullptr;
};

}  // namespace game
