/*
 * Reads the quest definitions from content and checks, while reading, what the running quest
 * depends on. The two lookups answer with null for something that is not there, so their callers
 * have to test the result.
 */
#include "game/progression/quests/QuestAsset.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/economy/inventory/ItemAsset.h"

namespace game {

// Only the kinds that can be created are registered: `QuestAsset` itself is abstract, as it leaves
// `QuestType` open.
REGISTER_KIND(KillQuestAsset);
REGISTER_KIND(MiningQuestAsset);
REGISTER_KIND(QuestsAsset);

void MiniQuestData::Describe(Fields& fields) {
    fields.Add("TargetCount", TargetCount);
    fields.Add("Name", Name);
    fields.Add("BattlePassPoints", BattlePassPoints);
    fields.Add("RewardData", RewardData);
}

void QuestAsset::Describe(Fields& fields) {
    fields.Require("Id", Id);
    fields.Require("ArenaSceneName", ArenaSceneName);
    fields.Add("FinishMatchText", FinishMatchText);
    fields.Add("StartLevelIcon", StartLevelIcon);
    fields.Add("EndLevelIcon", EndLevelIcon);
    fields.Add("EndLevelIconText", EndLevelIconText);
    fields.Add("MiniQuestDatas", MiniQuestDatas);
    fields.Add("EnemySpawnerData", EnemySpawnerData);
    fields.Add("SpawnRewardsDatas", SpawnRewardsDatas);
    fields.Add("AdsBuffButtonDatas", AdsBuffButtonDatas);
    fields.Check("ArenaSceneName", Content::Resolve("scenes/" + ArenaSceneName).has_value(), "names no scene");
    // With an empty list, the completed count of 0 would already equal its size, and the quest
    // would end as soon as it started.
    fields.Check("MiniQuestDatas", !MiniQuestDatas.empty(), "needs at least one entry");
}

const MiniQuestData* QuestAsset::FindMiniQuest(int index) const {
    // An index equal to the size does occur, when all rewards are collected: with 3 entries, index
    // 3 gives null.
    return index >= 0 && index < std::ssize(MiniQuestDatas) ? &MiniQuestDatas[index] : nullptr;
}

void MiningQuestAsset::Describe(Fields& fields) {
    QuestAsset::Describe(fields);
    fields.Require("ItemAsset", ItemAsset);
}

void QuestsAsset::Describe(Fields& fields) {
    fields.Add("QuestAssets", QuestAssets);
    fields.CheckFilled("QuestAssets", QuestAssets);
}

// Empty entries are skipped before their `Id` is read. If two quests share an id, the earlier one
// in the chain is found.
const QuestAsset* QuestsAsset::Find(std::string_view id) const {
    const auto found =
        std::ranges::find_if(QuestAssets, [id](const QuestAsset* asset) { return asset && asset->Id == id; });
    return found != QuestAssets.end() ? *found : nullptr;
}

}  // namespace game
