/*
 * Builds the scene's list of stages, works out how far the player has come in each, and looks
 * after the one window that shows them. Init fills the list before setting statuses, and the
 * window's cells later read both. The cells keep pointers into the list, so it must not grow while
 * they exist.
 */
#include "game/progression/stages/QuestStagesController.h"

#include "engine/core/Log.h"
#include "game/maps/MapSwitchManager.h"
#include "game/progression/quests/QuestsController.h"
#include "game/progression/stages/QuestStagesAsset.h"
#include "game/progression/stages/QuestStagesWindow.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

void QuestStagesController::Init() {
    InitStages();
    UpdateStagesStatus();
}

// Appends to the list without clearing it, so it is meant to run once per controller. Null assets
// are logged and left out.
void QuestStagesController::InitStages() {
    for (const QuestStageAsset* asset : Facade::GeneralQuestStagesAsset().Stages) {
        if (asset) {
            _stages.emplace_back(*asset);
        } else {
            Log::Error("QuestStagesController: QuestStagesAsset contains null");
        }
    }
}

// One pass in stage order. With stages A, B, C, D, the quest in B and D coming soon, they become
// Complete, Current, Lock, ComingSoon. A coming-soon stage is not searched for the quest. If no
// stage holds the quest, or there is none, the others all become Complete.
void QuestStagesController::UpdateStagesStatus() {
    const QuestState* quest = Facade::State().QuestsState.CurrentQuest.get();
    bool isPastCurrent = false;
    for (QuestStage& stage : _stages) {
        if (stage.Asset().IsComingSoon) {
            stage.SetStatus(QuestStageStatus::ComingSoon);
        } else if (isPastCurrent) {
            stage.SetStatus(QuestStageStatus::Lock);
        } else {
            isPastCurrent = quest && stage.HasQuest(quest->Id);
            stage.SetStatus(isPastCurrent ? QuestStageStatus::Current : QuestStageStatus::Complete);
        }
    }
}

void QuestStagesController::TryOpenWindow() {
    if (_window) return;
    _window = UIFactory::Instance().CreateQuestStagesWindow();
    // If no window was created, _window stays null and a later call can try again.
    if (_window) _closing = _window->OnCloseButtonClick.Subscribe([this](PopupWindow&) { OnCloseWindow(); });
}

void QuestStagesController::UnsubscribeFromWindow() {
    _closing = {};
    _window = nullptr;
}

void QuestStagesController::OnCloseWindow() {
    // Forgets the window first, so that the next TryOpenWindow can create a new one.
    UnsubscribeFromWindow();
    if (QuestsController::Instance().WasQuestCompleted) MapSwitchManager::Reload();
}

}  // namespace game
