/*
 * Writes the mining count of the current quest to a label whenever that quest reports an update.
 * `Init` settles whether the helper is active, and holding the quest's record is the sign of it.
 */
#include "game/progression/scoreboard/MiningQuestScoreboardLogic.h"

#include "engine/text/Label.h"
#include "game/progression/quests/MiningQuest.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

void MiningQuestScoreboardLogic::Init(bool isShow, Ref<Label> text) {
    _isShow = isShow;
    _text = text;
    // The cast gives null both for another kind of quest and for no quest, and the record then
    // stays unset, so `IsActive` is false.
    auto* quest = dynamic_cast<MiningQuest*>(QuestsController::Instance().Quest());
    if (!_isShow || !quest) return;
    _miningQuestState = Facade::State().QuestsState.CurrentQuest;
    _updates = quest->OnUpdated().Subscribe([this] { UpdateView(); });
    UpdateView();
}

void MiningQuestScoreboardLogic::UpdateView() const {
    if (IsActive()) _text->SetText(std::to_string(_miningQuestState->MiningCount));
}

}  // namespace game
