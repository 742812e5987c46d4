#pragma once

#include "game/conditions/ConditionSubscriber.h"
#include "game/ui/widgets/ActivateView.h"
#include "game/ui/windows/IUIWindow.h"

namespace game {

class PlayerChecker;

/// A spot that opens a window when the player walks in. It shows once its conditions are met.
class StartModeTrigger : public ActivateView {
public:
    void Describe(Fields& fields) override;

    void OnPlayerEnter() const;

private:
    void OnCreate() override;

    UIWindowType _windowType = UIWindowType::None;
    Conditions _showConditions;
    Ref<PlayerChecker> _checker;
    ConditionSubscriber _showSubscriber;
};

}  // namespace game
