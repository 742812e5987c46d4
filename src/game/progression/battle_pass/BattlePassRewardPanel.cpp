/*
 * Presents one reward at a time and tells the caller when it is done. SetContent stores the
 * callback, fills the panel and shows it; the close button and the timer in Update both end in
 * Close, which runs the callback.
 */
#include "game/progression/battle_pass/BattlePassRewardPanel.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/battle_pass/BattlePassSeasonAsset.h"

namespace game {

REGISTER_KIND(BattlePassRewardPanel);

void BattlePassRewardPanel::Describe(Fields& fields) {
    fields.Add("_autoCloseTime", _autoCloseTime);
    fields.Require("_header", _header);
    fields.Require("_description", _description);
    fields.Require("_additionalText", _additionalText);
    fields.Require("_icon", _icon);
    fields.Require("_closeButton", _closeButton);
    fields.Add("_startAnimationName", _startAnimationName);
    fields.Add("_animator", _animator);
}

void BattlePassRewardPanel::Init() {
    Listen(_closeButton->Clicked, [this] { Close(); });
}

void BattlePassRewardPanel::SetContent(const BattlePassReward& reward, Action onEnd) {
    _onClose = std::move(onEnd);
    _header->SetText(reward.Header);
    _description->SetText(reward.Description);
    _additionalText->SetText(reward.AdditionalText);
    _icon->SetSprite(reward.Icon);
    Show();
}

void BattlePassRewardPanel::Show() {
    // The wait starts afresh: a reward set 4 seconds into a 5 second wait still gets its full 5.
    _autoCloseLogic.Clear();
    _autoCloseLogic.Start(_autoCloseTime);
    Owner().SetActive(true);
    if (_animator) _animator->Play(_startAnimationName);
}

// Unlike Close, this neither runs nor drops the callback, which stays waiting for the next Close.
void BattlePassRewardPanel::Hide() {
    _autoCloseLogic.Clear();
    Owner().SetActive(false);
}

void BattlePassRewardPanel::Close() {
    Hide();
    // The callback is taken out before it runs, so it runs only once and may itself call
    // SetContent with the next reward without losing the new callback.
    if (const Action onClose = std::exchange(_onClose, {})) onClose();
}

void BattlePassRewardPanel::Update(float delta) {
    _autoCloseLogic.TryUpdateWait(delta, [this] { Close(); });
}

}  // namespace game
