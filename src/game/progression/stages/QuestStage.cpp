/*
 * Tells whether a stage holds a quest, by a linear search over ids that passes over null entries.
 */
#include "game/progression/stages/QuestStage.h"

#include <algorithm>

#include "game/progression/quests/QuestAsset.h"
#include "game/progression/stages/QuestStagesAsset.h"

namespace game {

bool QuestStage::HasQuest(std::string_view questId) const {
    return std::ranges::any_of(_asset->Quests, [&](const QuestAsset* quest) { return quest && quest->Id == questId; });
}

}  // namespace game
