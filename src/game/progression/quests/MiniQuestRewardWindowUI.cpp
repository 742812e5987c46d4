/*
 * Hands content, showing and per-frame updates on to a single logic object, which the first call
 * that needs it builds. `_data` picks its kind at that moment and the choice then stays, so the
 * fields have to be read before any of those calls. A claim comes back from the logic through
 * `OnClaimed`, which by default closes the window.
 */
#include "game/progression/quests/MiniQuestRewardWindowUI.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "game/progression/quests/MiniQuestRewardLogic.h"
#include "game/startup/LoadingManager.h"

namespace game {

REGISTER_KIND(MiniQuestRewardWindowUI);

void MiniQuestRewardWindowUI::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Require("_data", _data);
}

void MiniQuestRewardWindowUI::SetContent(std::shared_ptr<IQuestView> questView,
                                         Ref<IChangeSortingOrder> changeSortingOrder,
                                         Ref<MiniQuestsProgressUI> progress) {
    Logic().SetContent(std::move(questView), changeSortingOrder, progress);
}

void MiniQuestRewardWindowUI::ShowOpen() {
    Logic().Clear();
    PopupWindow::ShowOpen();
    Logic().OnShow();
    LoadingManager::StopGame();
}

void MiniQuestRewardWindowUI::PreClose() {
    Logic().Clear();
    LoadingManager::ResumeGame();
}

void MiniQuestRewardWindowUI::Update(float /*delta*/) {
    // The logic runs on unscaled time, so a changed time scale neither slows nor stops it.
    Logic().DoUpdate(Time::UnscaledDelta());
}

MiniQuestRewardLogic& MiniQuestRewardWindowUI::Logic() {
    if (!_miniQuestRewardLogic) {
        if (_data.HideAdsButton) {
            _miniQuestRewardLogic = std::make_shared<HideAdsButton_MiniQuestRewardLogic>();
        } else {
            _miniQuestRewardLogic = std::make_shared<NotHideAdsButton_MiniQuestRewardLogic>();
        }
        const auto onClaimed = [this] { OnClaimed(); };
        // One callback fills both slots, so either way of claiming ends in `OnClaimed`. It holds a
        // plain `this` and must not be called once the window is gone.
        _miniQuestRewardLogic->Init(_data, onClaimed, onClaimed);
    }
    return *_miniQuestRewardLogic;
}

}  // namespace game
