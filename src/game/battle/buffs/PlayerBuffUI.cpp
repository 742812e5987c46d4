/*
 * Shows one icon and a countdown that is redrawn from the buff's saved record on each update. A
 * buff calls SetContent and then Show; a second buff that does so replaces the first one's
 * content.
 */
#include "game/battle/buffs/PlayerBuffUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(PlayerBuffUI);

void PlayerBuffUI::Describe(Fields& fields) {
    fields.Require("_icon", _icon);
    fields.Require("_timeText", _timeText);
}

void PlayerBuffUI::OnCreate() {
    BecomeInstance();
    // Show may have been called before creation; the flag then keeps the widget visible.
    if (!_isShow) Hide();
}

void PlayerBuffUI::SetContent(const BuffAsset& asset, const IGetBuffUIIcon& buffUIIcon) {
    if (_icon) _icon->SetSprite(buffUIIcon.GetBuffUIIcon());
    // Without a record for this id, UpdateView leaves the text as it was.
    _state = Facade::State().GeneralBuffsState.TryGet(asset.Id);
    UpdateView();
}

void PlayerBuffUI::SetShown(bool isShow) {
    _isShow = isShow;
    Owner().SetActive(isShow);
}

void PlayerBuffUI::UpdateView() const {
    if (_state && _timeText) _timeText->SetText(Helper::GetLeftReloadTimeString(_state->EndTime));
}

}  // namespace game
