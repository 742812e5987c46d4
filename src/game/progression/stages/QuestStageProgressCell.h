/*
 * Declares the small cell that stands for one quest, along with its progress statuses. Init binds
 * the quest and SetStatus may then be called again whenever progress changes.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/StatusViewData.h"

namespace game {

struct QuestAsset;

// Separate bits, so that a view can match several statuses: InProgress | Complete is 2 | 4 = 6.
enum class QuestStageProgressCellStatus { None = 0, InProgress = 2, Complete = 4, Lock = 8 };

constexpr QuestStageProgressCellStatus operator|(QuestStageProgressCellStatus first,
                                                 QuestStageProgressCellStatus second) {
    return static_cast<QuestStageProgressCellStatus>(static_cast<int>(first) | static_cast<int>(second));
}

/// One quest of the current stage: its kind, and whether it is done, being played or still locked.
class QuestStageProgressCell : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const game::QuestAsset& quest);
    void SetStatus(QuestStageProgressCellStatus status);

    // The type is written game::QuestAsset because this method's name hides it inside the class.
    const game::QuestAsset& QuestAsset() const { return *_questAsset; }

private:
    Ref<Image> _icon;
    std::vector<StatusViewData<QuestStageProgressCellStatus>> _viewDatas;
    const game::QuestAsset* _questAsset = nullptr;
    QuestStageProgressCellStatus _status = QuestStageProgressCellStatus::None;
};

}  // namespace game
