/*
 * Shows the unclaimed rewards of a finished season, one cell for each, and pays nothing itself.
 * SetContent fills the holder with cells; PreClose sends their prizes flying and then raises
 * OnRewardClaimed, on which the controller gives the rewards and ends the season.
 */
#include "game/progression/battle_pass/BattlePassEndSeasonWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/progression/battle_pass/BattleBassHelper.h"
#include "game/progression/battle_pass/BattlePassRewardFlight.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

REGISTER_KIND(BattlePassEndSeasonRewardCell);
REGISTER_KIND(BattlePassEndSeasonWindow);

void BattlePassEndSeasonRewardCell::Describe(Fields& fields) {
    fields.Require("_text", _text);
    fields.Require("_icon", _icon);
}

void BattlePassEndSeasonRewardCell::Init(const BattlePassReward& reward) {
    // Only the address is kept, so the reward must outlive the cell.
    _reward = &reward;
    _text->SetText(reward.AdditionalText);
    _icon->SetSprite(reward.Icon);
}

void BattlePassEndSeasonRewardCell::FlyToHud() const {
    if (_reward) FlyBattlePassRewardToHud(*_reward, _icon->Owner().Position());
}

void BattlePassEndSeasonWindow::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_rewardCellsHolder", _rewardCellsHolder);
    fields.Add("_rewardCellPrefab", _rewardCellPrefab);
}

void BattlePassEndSeasonWindow::SetContent(BattlePassSeason& season) {
    // Stored before the checks below: even when no cell can be built, closing the window still
    // raises OnRewardClaimed and the player is paid.
    _season = season;
    if (!_rewardCellsHolder || !_rewardCellPrefab) {
        Log::Error("BattlePassEndSeasonWindow: {} is null",
                   _rewardCellsHolder ? "_rewardCellPrefab" : "_rewardCellsHolder");
        return;
    }
    for (const BattlePassReward* reward : BattleBassHelper::GetUnclaimedRewards(season)) {
        BattlePassEndSeasonRewardCell& cell = _rewardCellPrefab.Instantiate(_rewardCellsHolder.Get());
        cell.Init(*reward);
        _rewardCells.emplace_back(cell);
    }
}

void BattlePassEndSeasonWindow::PreClose() {
    PopupWindow::PreClose();
    // A window closed without content has no season to report, so the listener is not called.
    if (!_season) return;
    // The prizes fly from their cells, as the window goes, to the counters that the listener fills.
    for (const auto& cell : _rewardCells) {
        if (cell) cell->FlyToHud();
    }
    OnRewardClaimed.Raise(*_season);
}

}  // namespace game
