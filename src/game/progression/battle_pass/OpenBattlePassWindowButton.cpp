/*
 * Keeps the battle pass button in step with the current season. Without a season its object is
 * switched off; with one it shows the level, the progress towards the next and whether a reward
 * waits. A click asks the controller to open the window.
 */
#include "game/progression/battle_pass/OpenBattlePassWindowButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/battle_pass/BattlePassController.h"

namespace game {

REGISTER_KIND(OpenBattlePassWindowButton);

void OpenBattlePassWindowButton::Describe(Fields& fields) {
    fields.Add("_levelText", _levelText);
    fields.Add("_levelProgressImage", _levelProgressImage);
    fields.Require("_openButton", _openButton);
    fields.Require("_notificationView", _notificationView);
    fields.Require("_tutorialHand", _tutorialHand);
}

void OpenBattlePassWindowButton::OnCreate() {
    // Subscribes only if the controller is awake, as `Instance()` is needed for it.
    // `FollowCurrentSeason` runs either way and decides whether the button is seen.
    if (BattlePassController::IsAwake()) {
        Listen(_openButton->Clicked, [] { BattlePassController::Instance().TryOpenBattlePassWindow(); });
        Listen(BattlePassController::Instance().OnNewSeasonStarted, [this] { FollowCurrentSeason(); });
    }
    FollowCurrentSeason();
}

void OpenBattlePassWindowButton::FollowCurrentSeason() {
    BattlePassSeason* season = BattlePassController::FindCurrentSeason();
    // Comes before the early return, so that a missing season also hides the button.
    Owner().SetActive(season != nullptr);
    if (!season) return;

    // Level, score and claimable level each affect part of the view, so any of the three redraws
    // all of it.
    for (Event<>* change :
         {&season->OnCurrentLevelChanged, &season->OnScoreChanged, &season->OnFirstCanClaimRewardLevelNumberChanged}) {
        // The handler carries the season it was made for and need not look up the current one.
        Listen(*change, [this, followed = Ref<BattlePassSeason>(season)] { UpdateViews(*followed); });
    }
    UpdateViews(*season);
}

void OpenBattlePassWindowButton::UpdateViews(const BattlePassSeason& season) {
    if (_levelProgressImage) _levelProgressImage->SetFillAmount(season.NextLevelProgressNormal());
    if (_levelText) _levelText->SetText(std::to_string(season.CurrentLevel()));

    // `NoLevel` means that nothing can be claimed. The notification and the hand always switch
    // together.
    const bool canClaim = season.FirstCanClaimRewardLevelNumber() != BattlePassSeason::NoLevel;
    _notificationView->SetActive(canClaim);
    _tutorialHand->SetActive(canClaim);
}

}  // namespace game
