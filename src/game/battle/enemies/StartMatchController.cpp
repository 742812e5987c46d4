/*
 * Keeps or restarts the match record, then shows the enemy sides and unlocks their spawners. Init
 * reads names and avatars, so MatchInfoController and EnemyViewsController must have been
 * initialised first; they in turn work on the record that Prepare leaves.
 */
#include "game/battle/enemies/StartMatchController.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/battle/enemies/EnemySpawner.h"
#include "game/battle/enemies/EnemyViewsController.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(StartMatchController);

namespace {

void SetSideActive(const EnemySideData& side, bool isActive) {
    side.Base->SetActive(isActive);
    dynamic_cast<Component&>(*side.NameText).Owner().SetActive(isActive);
    side.CloneSideIcon->Owner().SetActive(isActive);
}

void ShowSide(const EnemySideData& side) {
    // The spawner's slots refuse to start until this call.
    side.EnemySpawner->Unlock();
    SetSideActive(side, true);
    side.NameText->SetText(Facade::MatchInfoController().GetEnemyName(side.EnemySpawner->CloneSide()));
    side.CloneSideIcon->SetSprite(
        EnemyViewsController::Instance().GetDefaultAvatarIcon(side.EnemySpawner->CloneSide()));
}

}  // namespace

void StartMatchController::Prepare() {
    MatchState& match = Facade::State().MatchState;
    const bool isRunning = TimeManager::HasMatch();
    if (!isRunning || !match.Validate()) match.Restart();
    // Uses the answer taken before any restart, so a running match whose record was replaced is
    // stamped as well.
    if (isRunning) match.LastTime = TimeManager::Timestamp();
}

void StartMatchController::Init() {
    const std::vector<EnemySideData>& sides = GameController::Instance().EnemyDatas();
    // Hiding comes first, so the boss quest's early return leaves the sides hidden and their
    // spawners not unlocked by this call.
    for (const EnemySideData& side : sides) SetSideActive(side, false);
    if (QuestsController::Instance().IsBossQuestType()) return;
    for (const EnemySideData& side : sides) ShowSide(side);
}

}  // namespace game
