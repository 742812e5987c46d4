#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/framework/StatusViewData.h"
#include "game/progression/stages/QuestStage.h"

namespace game {

class QuestStageProgressCell;

/// One stage on the stages map. Only the current one lists its quests.
class QuestStageCell : public Component {
public:
    void Describe(Fields& fields) override;

    /// The stage is the controller's, and so lasts as long as the scene.
    void Init(const QuestStage& stage);

    const QuestStage& Stage() const { return *_stage; }

private:
    void CreateCells();
    void UpdateCellsStatus();

    Ref<Image> _icon;
    Template<QuestStageProgressCell> _cellPrefab;
    Ref<Object> _cellsHolder;
    std::vector<StatusViewData<QuestStageStatus>> _viewDatas;
    const QuestStage* _stage = nullptr;
    std::vector<Ref<QuestStageProgressCell>> _cells;
};

}  // namespace game
