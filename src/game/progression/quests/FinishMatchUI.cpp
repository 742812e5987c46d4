/*
 * Shows the last completed quest's closing text above the usual reward window, and reloads the map
 * once the reward is claimed.
 */
#include "game/progression/quests/FinishMatchUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/maps/MapSwitchManager.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"

namespace game {

REGISTER_KIND(FinishMatchUI);

void FinishMatchUI::Describe(Fields& fields) {
    MiniQuestRewardWindowUI::Describe(fields);
    fields.Require("_killsText", _killsText);
}

void FinishMatchUI::ShowOpen() {
    // May be null, so the text is read only after a test.
    const QuestAsset* quest = QuestsController::Instance().GetLastCompletedQuestAsset();
    _killsText->SetText(quest ? quest->FinishMatchText : "");
    MiniQuestRewardWindowUI::ShowOpen();
}

void FinishMatchUI::OnNextMatchButtonClicked() {
    // Closes first, so that the window is dealt with before the map reloads.
    Close();
    MapSwitchManager::Reload();
}

void FinishMatchUI::PreClose() {
    Owner().SetActive(false);
    MiniQuestRewardWindowUI::PreClose();
}

}  // namespace game
