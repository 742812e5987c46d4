/*
 * Builds one row for each side in the match and keeps the rows ranked by kills. `OnInit` picks the
 * sides by the type of the quest, so the quest must have been created by then. Kills and deaths
 * redraw the board while it is open.
 */
#include "game/progression/scoreboard/ScoreboardUI.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/battle/damage/DamageManager.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestsController.h"
#include "game/progression/scoreboard/ScoreboardLineUI.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(ScoreboardUI);

void ScoreboardUI::Describe(Fields& fields) {
    BaseUIWindow::Describe(fields);
    fields.Require("_parent", _parent);
    fields.Require("_prefab", _prefab);
}

void ScoreboardUI::OnInit() {
    const auto redraw = [this](CloneSide, CloneSide) {
        // Events that come while the window is hidden are skipped, and `OnShow` catches up with
        // them.
        if (IsShow()) UpdateView();
    };
    Listen(DamageManager::OnKill(), redraw);
    Listen(DamageManager::OnDie(), redraw);

    const MatchState& match = Facade::State().MatchState;
    const bool isBossQuest = QuestsController::Instance().IsBossQuestType();
    for (const CloneSide side : isBossQuest ? Helper::GetBossQuestSides() : Helper::GetDefaultQuestSides()) {
        ScoreboardLineUI& line = _prefab.Instantiate(_parent.Get());
        line.SetContent(side, match.SideStatisticMatchStates.at(side));
        _lines.emplace_back(&line);
    }
    UpdateView();
}

void ScoreboardUI::UpdateView() {
    // Kills of 3, 5 and 3 become 5, 3, 3, with the two equal rows in their former order.
    std::ranges::stable_sort(_lines, std::greater{},
                             [](const Ref<ScoreboardLineUI>& line) { return line->GetKills(); });
    for (int rank = 1; const Ref<ScoreboardLineUI>& line : _lines) {
        // Rank doubles as the child index, since the heading holds index 0. Going upwards from 1
        // leaves the rows already placed where they are.
        line->Owner().SetSiblingIndex(rank);
        line->UpdateView(rank++);
    }
}

}  // namespace game
