#include "game/progression/battle_pass/BattlePassEndSeasonWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/progression/battle_pass/BattleBassHelper.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

REGISTER_KIND(BattlePassEndSeasonRewardCell);
REGISTER_KIND(BattlePassEndSeasonWindow);

void BattlePassEndSeasonRewardCell::Describe(Fields& fields) {
    fields.Require("_text", _text);
    fields.Require("_icon", _icon);
}

void BattlePassEndSeasonRewardCell::Init(const BattlePassReward& reward) {
    _text->SetText(reward.AdditionalText);
    _icon->SetSprite(reward.Icon);
}

void BattlePassEndSeasonWindow::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_rewardCellsHolder", _rewardCellsHolder);
    fields.Add("_rewardCellPrefab", _rewardCellPrefab);
}

void BattlePassEndSeasonWindow::SetContent(BattlePassSeason& season) {
    _season = season;
    if (!_rewardCellsHolder || !_rewardCellPrefab) {
        Log::Error("BattlePassEndSeasonWindow: {} is null",
                   _rewardCellsHolder ? "_rewardCellPrefab" : "_rewardCellsHolder");
        return;
    }
    for (const BattlePassReward* reward : BattleBassHelper::GetUnclaimedRewards(season)) {
        _rewardCellPrefab.Instantiate(_rewardCellsHolder.Get()).Init(*reward);
    }
}

void BattlePassEndSeasonWindow::PreClose() {
    PopupWindow::PreClose();
    if (_season) OnRewardClaimed.Raise(*_season);
}

}  // namespace game
