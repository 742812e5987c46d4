/*
 * Shows one quest of a stage as an icon chosen by the quest's type, plus the views whose status
 * mask matches its progress.
 */
#include "game/progression/stages/QuestStageProgressCell.h"

#include "engine/ui/Image.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/stages/QuestStagesAsset.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(QuestStageProgressCell);

void QuestStageProgressCell::Describe(Fields& fields) {
    fields.Require("_icon", _icon);
    fields.Add("_viewDatas", _viewDatas);
}

// Must run before QuestAsset() is called, which dereferences the pointer set here. A quest type
// without an icon of its own passes a null sprite.
void QuestStageProgressCell::Init(const game::QuestAsset& quest) {
    _questAsset = &quest;
    _icon->SetSprite(Facade::GeneralQuestStagesAsset().GetQuestProgressIcon(quest.QuestType()));
}

void QuestStageProgressCell::SetStatus(QuestStageProgressCellStatus status) {
    _status = status;
    for (const auto& data : _viewDatas) data.View->SetActive(HasFlags(data.Status, _status));
}

}  // namespace game
