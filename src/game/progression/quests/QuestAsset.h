#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/ads/offers/AdsBuffButtonData.h"
#include "game/battle/enemies/EnemySpawnerData.h"
#include "game/battle/events/SpawnRewardsData.h"
#include "game/economy/rewards/RewardData.h"
#include "game/progression/quests/QuestType.h"

namespace game {

struct ItemAsset;

/// One target of a quest, and what reaching it pays.
struct MiniQuestData {
    void Describe(Fields& fields);

    int TargetCount = 0;
    std::string Name;  ///< For the analytics; the player never sees it.
    float BattlePassPoints = 10;
    Reward RewardData;
};

/// One match: its arena, its enemies, and the mini-quests that win it.
struct QuestAsset : Asset {
    void Describe(Fields& fields) override;

    virtual game::QuestType QuestType() const = 0;

    /// Null for an index that it does not have.
    const MiniQuestData* FindMiniQuest(int index) const;

    std::string Id;  ///< Its key in the save and in the analytics.
    std::string ArenaSceneName;
    std::string FinishMatchText;
    const Sprite* StartLevelIcon = nullptr;
    const Sprite* EndLevelIcon = nullptr;
    std::string EndLevelIconText;
    std::vector<MiniQuestData> MiniQuestDatas;
    game::EnemySpawnerData EnemySpawnerData;
    SpawnRewardsData SpawnRewardsDatas;
    game::AdsBuffButtonDatas AdsBuffButtonDatas;
};

struct KillQuestAsset : QuestAsset {
    game::QuestType QuestType() const override { return game::QuestType::Kill; }
};

struct MiningQuestAsset : QuestAsset {
    void Describe(Fields& fields) override;
    game::QuestType QuestType() const override { return game::QuestType::Mining; }

    const game::ItemAsset* ItemAsset = nullptr;
};

/// The chain of quests, in the order of play.
struct QuestsAsset : Asset {
    void Describe(Fields& fields) override;

    /// Null when the chain has no such quest.
    const QuestAsset* Find(std::string_view id) const;

    std::vector<const QuestAsset*> QuestAssets;
};

}  // namespace game
