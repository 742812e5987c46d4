/*
 * Describes the saved progress of the quests field by field, and answers whether a quest was ever
 * completed. `QuestsState` holds the running `QuestState` as a nested record, so describing the
 * chain takes in the current play too.
 */
#include "game/progression/quests/QuestsState.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {

void QuestState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("CompletedMiniQuestCount", CompletedMiniQuestCount);
    fields.Add("CollectRewardMiniQuestCount", CollectRewardMiniQuestCount);
    fields.Add("MiniQuestProgressCount", MiniQuestProgressCount);
    fields.Add("BossHp", BossHp);
    fields.Add("BossHps", BossHps);
    fields.Add("BossCount", BossCount);
    fields.Add("MiningCount", MiningCount);
    fields.Add("IsCompleted", IsCompleted);
    fields.Add("WasShowTutorialWindow", WasShowTutorialWindow);
}

void QuestsState::Describe(Fields& fields) {
    fields.Add("CompletedQuests", CompletedQuests);
    fields.Add("CurrentQuest", CurrentQuest);
    fields.Add("MiniQuestIndex", MiniQuestIndex);
}

// A linear search by exact id; with nothing completed yet it gives false.
bool QuestsState::IsQuestCompleted(std::string_view id) const {
    return std::ranges::find(CompletedQuests, id) != CompletedQuests.end();
}

}  // namespace game
