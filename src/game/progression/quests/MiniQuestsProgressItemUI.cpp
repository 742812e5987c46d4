/*
 * Switches a marker between its done and not-done views according to two flags, which the bar
 * passes in on each redraw.
 */
#include "game/progression/quests/MiniQuestsProgressItemUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/CycleScaleUpObject.h"

namespace game {

REGISTER_KIND(MiniQuestsProgressItemUI);

void MiniQuestsProgressItemUI::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Require("_completedMiniQuestView", _completedMiniQuestView);
    fields.Require("_notActiveMiniQuestView", _notActiveMiniQuestView);
    fields.Require("_scaleUpObjectNotActiveView", _scaleUpObjectNotActiveView);
    fields.Require("_rectTransform", _rectTransform);
}

void MiniQuestsProgressItemUI::UpdateView(bool isCompleted, bool isCollecting) {
    // A mini-quest whose reward is being offered still shows the not-done view, because the pulse
    // belongs to that view.
    const bool isDone = isCompleted && !isCollecting;
    _completedMiniQuestView->SetActive(isDone);
    _notActiveMiniQuestView->SetActive(!isDone);
    // Ends a pulse left by an earlier call, so a marker stops pulsing once its reward is claimed.
    _scaleUpObjectNotActiveView->ClearScaleUpAndDown();
    if (isCollecting) _scaleUpObjectNotActiveView->StartCycleScaleUpAndDown();
}

}  // namespace game
