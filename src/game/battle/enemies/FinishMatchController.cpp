/*
 * Marks the match record as finished, then leaves the opening of the window to a delayed tween on
 * this object.
 */
#include "game/battle/enemies/FinishMatchController.h"

#include "engine/scene/Tween.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(FinishMatchController);

void FinishMatchController::StartFinishMatch(const std::shared_ptr<IQuestView>& questView,
                                             Ref<IChangeSortingOrder> changeSortingOrder,
                                             Ref<MiniQuestsProgressUI> miniQuestsProgressUI) {
    Facade::State().MatchState.IsFinished = true;
    // Captures by copy because the tween runs after this call has returned; the copied shared_ptr
    // keeps the quest view alive until then.
    const auto showWindow = [=] {
        UIFactory::Instance().CreateFinishMatchUI(questView, changeSortingOrder, miniQuestsProgressUI);
    };
    Tween::Delay(Owner(), Facade::Settings().ShowFinishMatchWindowDelay, showWindow).Unscaled();
}

}  // namespace game
