#pragma once

namespace game {

enum class QuestType { None = 0, Kill = 1, Mining = 2, Boss = 3 };

enum class MiniQuestGiveRewardType {
    ByClick = 0,   ///< Claimed after a video, and so multiplied.
    Auto = 1,      ///< Claimed plainly.
    EndQuest = 2,  ///< Left open when its quest ended, and given when the next one starts.
};

}  // namespace game
