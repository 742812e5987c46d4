/*
 * Shows one reward and switches its views to match a status. Init fills in the content and the
 * click handler; SetStatus can then be called as often as needed.
 */
#include "game/progression/battle_pass/BattlePassRewardCell.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/battle_pass/BattlePassSeasonAsset.h"

namespace game {

REGISTER_KIND(BattlePassRewardCell);

void BattlePassRewardCell::Describe(Fields& fields) {
    fields.Require("_text", _text);
    fields.Require("_icon", _icon);
    fields.Add("_viewDatas", _viewDatas);
    fields.Require("_button", _button);
}

void BattlePassRewardCell::Init(const BattlePassReward& reward, Action onButtonClick) {
    _text->SetText(reward.AdditionalText);
    _icon->SetSprite(reward.Icon);
    Listen(_button->Clicked, std::move(onButtonClick));
}

void BattlePassRewardCell::SetStatus(BattlePassRewardCellStatus status) {
    // Repeating the current status touches no view. As _status starts as None, a first call with
    // None leaves the views as the scene has them.
    if (std::exchange(_status, status) == status) return;
    for (const auto& data : _viewDatas) data.View->SetActive(HasFlags(data.Status, status));
}

}  // namespace game
