#pragma once

#include "game/progression/quests/Quest.h"

namespace game {

/// Counts the kills of the player's side.
class KillQuest : public Quest {
public:
    using Quest::Quest;

    void Prepare() override;
    std::string GetMiniQuestProgressText() const override;
    void Clear() override;

private:
    Subscription _kills;
};

}  // namespace game
