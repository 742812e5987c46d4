#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"
#include "game/progression/stages/QuestStage.h"

namespace game {

class QuestStagesWindow;

/// Groups the chain of quests into stages, once for each map scene, and opens the window that shows them.
class QuestStagesController {
public:
    /// The scene's quest must have been started.
    void Init();
    void InitStages();
    void UpdateStagesStatus();

    const std::vector<QuestStage>& Stages() const { return _stages; }

    /// Nothing while it is open.
    void TryOpenWindow();
    void UnsubscribeFromWindow();
    void Clear() { UnsubscribeFromWindow(); }

private:
    void OnCloseWindow();

    std::vector<QuestStage> _stages;
    Ref<QuestStagesWindow> _window;
    Subscription _closing;
};

}  // namespace game
