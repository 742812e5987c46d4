#pragma once

#include "game/conditions/ConditionSubscriber.h"
#include "game/ui/widgets/ActivateView.h"
#include "game/ui/windows/IUIWindow.h"

namespace game {

/// A button that opens a window. It shows once its condition is met.
class OpenWindowButton : public ActivateView {
public:
    void Describe(Fields& fields) override;

    void OnButtonClicked() const;

private:
    void OnCreate() override;

    Condition _showCondition;
    UIWindowType _uiWindowType = UIWindowType::None;
    Ref<Button> _button;
    ConditionSubscriber _showSubscriber;
};

}  // namespace game
