#pragma once

#include <memory>
#include <string>

#include "game/progression/quests/IChangeSortingOrder.h"
#include "game/ui/widgets/ActivateView.h"

namespace game {

class IQuestView;
class MiniQuestRewardWindowUI;
class MiniQuestsProgressUI;

/// The quest's place on the HUD. It also opens the mini-quests' reward windows, each a little after it falls due. Its
/// waits are in scaled time, so they stand still behind a window.
class QuestUI : public ActivateView, public IChangeSortingOrder {
public:
    void Describe(Fields& fields) override;

    /// Once in a scene.
    void SetContent(std::shared_ptr<IQuestView> questView);

    void SetDefaultOrder() override;
    void SetForwardOrder() override;

    game::MiniQuestsProgressUI& MiniQuestsProgressUI() const { return *_miniQuestsProgressUI; }

private:
    void OnMiniQuestUpdated();
    void OnMiniQuestCompleted();
    void OnMiniQuestCollectReward();

    void CallAfterRewardDelay(void (QuestUI::*call)());
    void TryShowRewardWindowBySetContent() { TryShowRewardWindow(); }
    void TryShowRewardWindowByMiniQuestCompleted();
    void TryShowRewardWindowByMiniQuestCollected();

    /// False when no reward is due. The last mini-quest's never is: the finish window offers that one.
    bool TryShowRewardWindow();
    Routine CompleteMiniQuest();

    Ref<Canvas> _canvas;
    int _defaultSortingOrder = 0;
    int _rewardWindowSortingOrder = 0;
    Ref<Label> _text;
    Ref<game::MiniQuestsProgressUI> _miniQuestsProgressUI;
    Ref<Animator> _miniQuestsProgressAnimator;  ///< May be missing.
    std::string _showAnimStateName = "Show";
    std::string _hideAnimStateName = "Hide";
    float _hideAnimStateTime = 1;
    Ref<ParticleEmitter> _completeMiniQuestEffect;  ///< May be missing.
    std::shared_ptr<IQuestView> _questView;
    Ref<MiniQuestRewardWindowUI> _rewardWindow;
    bool _isDuringComplete = false;  ///< The text is left alone meanwhile.
};

}  // namespace game
