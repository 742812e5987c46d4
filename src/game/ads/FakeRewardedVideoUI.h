#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Stands in for a rewarded video in the editor: one button pays the reward, the other does not.
class FakeRewardedVideoUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void SetContent(Action onOkButtonClick, Action onCancelButtonClick);

private:
    Ref<Button> _okButton;
    Ref<Button> _cancelButton;
    Action _onOkButtonClick;
    Action _onCancelButtonClick;
};

}  // namespace game
