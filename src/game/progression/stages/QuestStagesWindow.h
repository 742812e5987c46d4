#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class ScrollView;
}

namespace game {

class QuestStageCell;

/// The map of stages. It pauses the game, and scrolls to the current stage once it has popped in.
class QuestStagesWindow : public PopupWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void ShowOpen() override;

private:
    void OnShowEnd() override;
    void PreClose() override;

    void CreateCells();

    float _startScrollSpeed = 10;  ///< The scroll takes the inverse of this, in unscaled seconds.
    Ref<ScrollView> _scrollRect;
    Template<QuestStageCell> _cellPrefab;
    Ref<Object> _cellsHolder;
    Ref<QuestStageCell> _templateCell;  ///< Only there to lay the template out by; may be missing.
    std::vector<Ref<QuestStageCell>> _cells;
};

}  // namespace game
