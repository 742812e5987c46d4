/*
 * Shows one side's kills and deaths, redrawn when the damage events concern that side. The board
 * counts nothing itself: it reads the totals from the match's record, which must exist before
 * `Init`. Mining gains are left to a helper with its own subscription.
 */
#include "game/progression/scoreboard/KillDieScoreboard.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/battle/damage/DamageManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(KillDieScoreboard);

void KillDieScoreboard::Describe(Fields& fields) {
    fields.Add("_cloneSide", _cloneSide);
    fields.Check("_cloneSide", _cloneSide != CloneSide::None, "needs a side");
    fields.Require("_killText", _killText);
    fields.Require("_dieText", _dieText);
    fields.Add("_isShowMiningInfo", _isShowMiningInfo);
    fields.Add("_miningText", _miningText);
}

void KillDieScoreboard::Init() {
    // `at` throws when the side has no record.
    _state = &Facade::State().MatchState.SideStatisticMatchStates.at(_cloneSide);
    Listen(DamageManager::OnKill(), [this](CloneSide from, CloneSide to) {
        // A kill within the side itself is passed over here, but the listener below still redraws
        // for the death.
        if (from == _cloneSide && to != _cloneSide) UpdateView();
    });
    Listen(DamageManager::OnDie(), [this](CloneSide, CloneSide to) {
        if (to == _cloneSide) UpdateView();
    });
    // The mining label is optional; without one the helper is switched off and never touches the
    // null reference.
    _miningQuestScoreboardLogic.Init(_isShowMiningInfo && _miningText, _miningText);
    UpdateView();
}

void KillDieScoreboard::UpdateView() const {
    _killText->SetText(std::to_string(_state->Kills));
    _dieText->SetText(std::to_string(_state->Deaths));
}

}  // namespace game
