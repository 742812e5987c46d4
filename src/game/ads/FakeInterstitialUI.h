#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Stands in for an interstitial in the editor.
class FakeInterstitialUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void SetContent(Action onClose) { _onClose = std::move(onClose); }

private:
    Ref<Button> _closeButton;
    Action _onClose;
};

}  // namespace game
