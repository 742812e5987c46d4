/*
 * Shows the controller's stages as a scrolling row of cells. Init fills the holder, so the
 * controller must have its stages and statuses ready by then. ShowOpen hides the ad banner and
 * stops the game, and PreClose undoes both. Scrolling to the current stage waits for OnShowEnd,
 * after the opening animation.
 */
#include "game/progression/stages/QuestStagesWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/progression/stages/QuestStageCell.h"
#include "game/startup/GameController.h"
#include "game/startup/LoadingManager.h"
#include "game/ui/widgets/ScrollViewFocusFunctions.h"

namespace game {

REGISTER_KIND(QuestStagesWindow);

void QuestStagesWindow::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_startScrollSpeed", _startScrollSpeed);
    fields.Require("_scrollRect", _scrollRect);
    fields.Add("_cellPrefab", _cellPrefab);
    fields.Add("_cellsHolder", _cellsHolder);
    fields.Add("_templateCell", _templateCell);
}

void QuestStagesWindow::Init() {
    PopupWindow::Init();
    // The sample cell is removed before the real ones are made, so it does not stand among them as
    // an extra stage.
    if (_templateCell) _templateCell->Owner().Destroy();
    CreateCells();
}

// Makes one cell per stage, in the controller's order. If the prefab or the holder is missing, it
// logs which one and leaves the window without cells; the prefab is named when both are.
void QuestStagesWindow::CreateCells() {
    if (!_cellPrefab || !_cellsHolder) {
        Log::Error("QuestStagesWindow: {} is null", _cellPrefab ? "_cellsHolder" : "_cellPrefab");
        return;
    }
    for (const QuestStage& stage : GameController::Instance().QuestStagesController().Stages()) {
        _cells.emplace_back(&_cellPrefab.Instantiate(_cellsHolder.Get()))->Init(stage);
    }
}

void QuestStagesWindow::ShowOpen() {
    PopupWindow::ShowOpen();
    AdsController::Instance().AdsBannerLogic().HideBanner();
    LoadingManager::StopGame();
}

void QuestStagesWindow::OnShowEnd() {
    PopupWindow::OnShowEnd();
    // Searches by each cell's stage status. There may be no current stage, for instance when the
    // quest belongs to none, and then the list stays where it is.
    const auto current = std::ranges::find(_cells, QuestStageStatus::Current,
                                           [](const Ref<QuestStageCell>& cell) { return cell->Stage().Status(); });
    // Another popup may have taken its place while it was scaling in.
    if (current == _cells.end() || !Owner().IsActive()) return;
    const Ref<RectTransform> cell = (*current)->Owner().Get<RectTransform>();
    StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(*_scrollRect, *cell, {}, _startScrollSpeed));
}

// Must mirror ShowOpen: a pause left in place here would outlast the window.
void QuestStagesWindow::PreClose() {
    PopupWindow::PreClose();
    AdsController::Instance().AdsBannerLogic().TryShowBanner();
    LoadingManager::ResumeGame();
}

}  // namespace game
