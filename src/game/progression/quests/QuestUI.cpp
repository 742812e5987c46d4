/*
 * Shows the running quest on screen and offers its rewards one window at a time. Each completion
 * or claim redraws the bar at once, then waits for a delay from the settings before looking for a
 * reward to offer. After a completion the bar is also hidden, and it returns when a claim leaves
 * nothing more to offer. While the hiding runs, `_isDuringComplete` holds back the text and the
 * fill, which catch up at its end.
 */
#include "game/progression/quests/QuestUI.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "game/progression/quests/IQuestView.h"
#include "game/progression/quests/MiniQuestRewardWindowUI.h"
#include "game/progression/quests/MiniQuestsProgressUI.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(QuestUI);

void QuestUI::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Require("_canvas", _canvas);
    fields.Add("_defaultSortingOrder", _defaultSortingOrder);
    fields.Add("_rewardWindowSortingOrder", _rewardWindowSortingOrder);
    fields.Require("_text", _text);
    fields.Require("_miniQuestsProgressUI", _miniQuestsProgressUI);
    // The animator and the effect may be missing, so each use tests for them.
    fields.Add("_miniQuestsProgressAnimator", _miniQuestsProgressAnimator);
    fields.Add("_showAnimStateName", _showAnimStateName);
    fields.Add("_hideAnimStateName", _hideAnimStateName);
    fields.Add("_hideAnimStateTime", _hideAnimStateTime);
    fields.Add("_completeMiniQuestEffect", _completeMiniQuestEffect);
}

void QuestUI::SetContent(std::shared_ptr<IQuestView> questView) {
    _questView = std::move(questView);
    Listen(_questView->OnMiniQuestUpdated(), [this] { OnMiniQuestUpdated(); });
    Listen(_questView->OnMiniQuestCompleted(), [this] { OnMiniQuestCompleted(); });
    Listen(_questView->OnMiniQuestCollectReward(), [this] { OnMiniQuestCollectReward(); });
    _miniQuestsProgressUI->SetContent(_questView);
    Show();
    // A resumed quest may already have an open reward. No completion event will announce that one,
    // so it is looked for here.
    CallAfterRewardDelay(&QuestUI::TryShowRewardWindowBySetContent);
}

void QuestUI::SetDefaultOrder() {
    _canvas->SetSortingOrder(_defaultSortingOrder);
}

void QuestUI::SetForwardOrder() {
    _canvas->SetSortingOrder(_rewardWindowSortingOrder);
}

void QuestUI::OnMiniQuestUpdated() {
    if (_isDuringComplete) return;
    _text->SetText(_questView->GetMiniQuestProgressText());
    _miniQuestsProgressUI->UpdateValue(/*isCollecting=*/false);
}

void QuestUI::OnMiniQuestCompleted() {
    _miniQuestsProgressUI->UpdateView();
    // The flag goes up only when the wait ends, so two completions closer together than the delay
    // start two waits. One that comes during the hiding starts none, and its reward is offered
    // after a later wait.
    if (!_isDuringComplete) CallAfterRewardDelay(&QuestUI::TryShowRewardWindowByMiniQuestCompleted);
}

void QuestUI::OnMiniQuestCollectReward() {
    _miniQuestsProgressUI->UpdateView();
    if (_completeMiniQuestEffect) _completeMiniQuestEffect->Play();
    // This wait leads from one reward to the next: with 3 completed and none collected, each claim
    // brings up the window for the following one.
    CallAfterRewardDelay(&QuestUI::TryShowRewardWindowByMiniQuestCollected);
}

void QuestUI::CallAfterRewardDelay(void (QuestUI::*call)()) {
    CallAfter(Facade::Settings().MiniQuestRewardWindowDelay, [this, call] { (this->*call)(); });
}

void QuestUI::TryShowRewardWindowByMiniQuestCompleted() {
    TryShowRewardWindow();
    // Runs whether or not a window was opened, since it also brings in the next mini-quest's text.
    StartRoutine(CompleteMiniQuest());
}

void QuestUI::TryShowRewardWindowByMiniQuestCollected() {
    // The bar stays hidden while another reward is on offer and comes back after the last.
    if (!TryShowRewardWindow() && _miniQuestsProgressAnimator) _miniQuestsProgressAnimator->Play(_showAnimStateName);
}

bool QuestUI::TryShowRewardWindow() {
    // Once the whole quest is complete no window opens, even with a reward left: with 4 of 4
    // completed and 3 collected, the first test passes and the second stops it.
    if (!_questView->CanCollectRewardMiniQuest() || _questView->IsAllMiniQuestsComplete()) return false;
    // Two waits may end in one frame, and a second window could find no reward left. Each claim starts a new wait.
    if (!_rewardWindow) {
        _rewardWindow = UIFactory::Instance().CreateMiniQuestRewardWindowUI(_questView, *this, _miniQuestsProgressUI);
    }
    // Also true when a window was already open, as the caller needs to know only that a reward is
    // on offer.
    return true;
}

Routine QuestUI::CompleteMiniQuest() {
    _isDuringComplete = true;
    if (_miniQuestsProgressAnimator) _miniQuestsProgressAnimator->Play(_hideAnimStateName);
    co_await Seconds(_hideAnimStateTime);
    // Has to come before the call below, which returns early while the flag is up and would leave
    // the old text standing.
    _isDuringComplete = false;
    OnMiniQuestUpdated();
}

}  // namespace game
