/*
 * Passes a press of the close button on to the action from SetContent, and ignores it while there
 * is none.
 */
#include "game/ads/FakeInterstitialUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_KIND(FakeInterstitialUI);

void FakeInterstitialUI::Describe(Fields& fields) {
    fields.Require("_closeButton", _closeButton);
}

void FakeInterstitialUI::Init() {
    Listen(_closeButton->Clicked, [this] {
        if (_onClose) _onClose();
    });
}

}  // namespace game
