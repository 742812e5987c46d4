#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/save/ISaveState.h"

namespace game {

/// The progress of one play of a quest.
struct QuestState : ISaveState {
    void Describe(Fields& fields);

    std::string Id;
    int CompletedMiniQuestCount = 0;      ///< Also the index of the running mini-quest.
    int CollectRewardMiniQuestCount = 0;  ///< Rewards are given strictly in order.
    double MiniQuestProgressCount = 0;
    float BossHp = 0;  ///< Of the stage's living bosses together; 0 or less means no saved fight.
    std::vector<float> BossHps;
    int BossCount = 0;  ///< Boss stages killed, and so the index of the current one.
    int MiningCount = 0;
    bool IsCompleted = false;
    bool WasShowTutorialWindow = false;
};

/// How far along the chain of quests the player is.
struct QuestsState : ISaveState {
    void Describe(Fields& fields);

    bool IsQuestCompleted(std::string_view id) const;

    std::vector<std::string> CompletedQuests;  ///< In order of first completion, each once.
    std::shared_ptr<QuestState> CurrentQuest;  ///< The quest being played, or the last one played.
    int MiniQuestIndex = 0;                    ///< Mini-quests completed over the whole game.
};

}  // namespace game
