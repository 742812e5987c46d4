/*
 * Shows a won reward until the close button is clicked. Init stores the callback and connects the
 * button, and Show then fills and reveals the panel for each prize.
 */
#include "game/progression/wheel/FortuneWheelRewardPanel.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/wheel/FortuneWheelSettings.h"

namespace game {

REGISTER_KIND(FortuneWheelRewardPanel);

void FortuneWheelRewardPanel::Describe(Fields& fields) {
    fields.Require("_rewardIcon", _rewardIcon);
    fields.Require("_rewardText", _rewardText);
    fields.Require("_closeBtn", _closeBtn);
}

void FortuneWheelRewardPanel::Init(Action onClickCloseBtn) {
    _onClickCloseBtn = std::move(onClickCloseBtn);
    // Each call of Init adds a listener, so one call is enough for the panel's life.
    Listen(_closeBtn->Clicked, [this] {
        _onClickCloseBtn();
        Hide();
    });
}

void FortuneWheelRewardPanel::Show(const FortuneWheelRewardData& reward) {
    _rewardIcon->SetSprite(reward.Icon);
    _rewardText->SetText(reward.AdditionalText);
    Owner().SetActive(true);
}

}  // namespace game
