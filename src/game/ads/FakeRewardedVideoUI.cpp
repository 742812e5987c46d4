/*
 * Passes the presses of its two buttons on to the actions from SetContent, which AdsRewardedLogic
 * fills with its own Complete and Dismiss.
 */
#include "game/ads/FakeRewardedVideoUI.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_KIND(FakeRewardedVideoUI);

void FakeRewardedVideoUI::Describe(Fields& fields) {
    fields.Require("_okButton", _okButton);
    fields.Require("_cancelButton", _cancelButton);
}

void FakeRewardedVideoUI::Init() {
    Listen(_okButton->Clicked, [this] {
        // Looked up at the press, so SetContent may come after Init.
        if (_onOkButtonClick) _onOkButtonClick();
    });
    Listen(_cancelButton->Clicked, [this] {
        if (_onCancelButtonClick) _onCancelButtonClick();
    });
}

void FakeRewardedVideoUI::SetContent(Action onOkButtonClick, Action onCancelButtonClick) {
    _onOkButtonClick = std::move(onOkButtonClick);
    _onCancelButtonClick = std::move(onCancelButtonClick);
}

}  // namespace game
