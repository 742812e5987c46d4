/*
 * Fills one row of the scoreboard from a side's match record and from the settings and match info
 * kept elsewhere. `ScoreboardUI` creates the rows, binds each to a side, sorts them by `GetKills`
 * and passes the rank back to `UpdateView`.
 */
#include "game/progression/scoreboard/ScoreboardLineUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/save/MatchState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(ScoreboardLineUI);

void ScoreboardLineUI::Describe(Fields& fields) {
    fields.Require("_orderText", _orderText);
    fields.Require("_nameText", _nameText);
    fields.Require("_killText", _killText);
    fields.Require("_moneyText", _moneyText);
    fields.Add("_playerColor", _playerColor);
}

// Must come before `UpdateView` and `GetKills`, which both read through `_state`.
void ScoreboardLineUI::SetContent(CloneSide side, const SideStatisticMatchState& state) {
    _side = side;
    _state = &state;
    // Rank 0 is a placeholder until the board has sorted its rows; real ranks start at 1.
    UpdateView(0);
}

void ScoreboardLineUI::UpdateView(int order) {
    _orderText->SetText(std::to_string(order));
    _killText->SetText(std::to_string(GetKills()));
    _moneyText->SetText(NumberFormatUtils::General(Facade::Settings().GetSideMoney(_side)));
    _nameText->SetText(Facade::MatchInfoController().GetName(_side));
    // Nothing sets the colour back, so a row that has shown the player keeps it.
    if (_side == CloneSide::Player) _nameText->SetColour(_playerColor);
}

int ScoreboardLineUI::GetKills() const {
    return _state->Kills;
}

}  // namespace game
