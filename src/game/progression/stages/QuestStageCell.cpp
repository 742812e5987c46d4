/*
 * Draws one stage of the map from its asset and status. Init picks the views that match the
 * status, and for the current stage goes on to build a progress cell for each quest and mark it.
 * The marking relies on the cells standing in the order of play.
 */
#include "game/progression/stages/QuestStageCell.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/stages/QuestStageProgressCell.h"
#include "game/progression/stages/QuestStagesAsset.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(QuestStageCell);

void QuestStageCell::Describe(Fields& fields) {
    fields.Require("_icon", _icon);
    fields.Add("_cellPrefab", _cellPrefab);
    fields.Add("_cellsHolder", _cellsHolder);
    fields.Add("_viewDatas", _viewDatas);
}

void QuestStageCell::Init(const QuestStage& stage) {
    _stage = &stage;
    _icon->SetSprite(stage.Asset().Icon);
    // Each view carries a mask of statuses, so one view can serve several of them.
    for (const auto& data : _viewDatas) data.View->SetActive(HasFlags(data.Status, stage.Status()));
    if (stage.Status() != QuestStageStatus::Current) return;
    CreateCells();
    UpdateCellsStatus();
}

void QuestStageCell::CreateCells() {
    if (!_cellPrefab || !_cellsHolder) {
        Log::Error("QuestStageCell: {} is null", _cellPrefab ? "_cellsHolder" : "_cellPrefab");
        return;
    }
    for (const QuestAsset* quest : _stage->Asset().Quests) {
        // Skipping nulls here means that the status pass can dereference each cell's quest.
        if (!quest) continue;
        _cells.emplace_back(&_cellPrefab.Instantiate(_cellsHolder.Get()))->Init(*quest);
    }
}

// Cells before the current quest are complete and those after it locked: with quests a, b, c and b
// current, they become Complete, InProgress, Lock. It reads CurrentQuest unchecked, since the
// controller marks a stage Current only when there is such a quest.
void QuestStageCell::UpdateCellsStatus() {
    using enum QuestStageProgressCellStatus;
    const std::string& currentId = Facade::State().QuestsState.CurrentQuest->Id;
    bool isPastCurrent = false;
    for (const Ref<QuestStageProgressCell>& cell : _cells) {
        if (isPastCurrent) {
            cell->SetStatus(Lock);
        } else {
            isPastCurrent = cell->QuestAsset().Id == currentId;
            cell->SetStatus(isPastCurrent ? InProgress : Complete);
        }
    }
}

}  // namespace game
