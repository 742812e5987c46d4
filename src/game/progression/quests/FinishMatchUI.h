#pragma once

#include "game/progression/quests/MiniQuestRewardWindowUI.h"

namespace game {

/// The reward window at the end of a quest. A claim leads on to the next match.
class FinishMatchUI : public MiniQuestRewardWindowUI {
public:
    void Describe(Fields& fields) override;

    void ShowOpen() override;
    void OnNextMatchButtonClicked();

private:
    void PreClose() override;
    void OnClaimed() override { OnNextMatchButtonClicked(); }

    Ref<Label> _killsText;
};

}  // namespace game
