#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class ScaleUpObject;

/// A button in a window, which pops when it is tapped.
class ButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// A later call replaces the action.
    virtual void Init(Action onClick);

protected:
    virtual void OnButtonClick();

private:
    Ref<Button> _button;
    Ref<ScaleUpObject> _scaleUpObject;
    Action _onClick;
    Subscription _clicks;
};

}  // namespace game
