#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
}

namespace game {

enum class PopupWindowType {
    Normal = 0,
    OnlySolo = 1,            ///< Hides even those that can show with another.
    CanShowWithAnother = 2,  ///< Never waits, and hides nothing.
};

/// A window that `UIFactory` makes when it is needed, and that is destroyed when it closes. Its controller decides when
/// it shows. Its own times are unscaled seconds.
class PopupWindow : public Component {
public:
    void Describe(Fields& fields) override;

    PopupWindowType Type() const { return _type; }
    int Priority() const { return _priority; }

    virtual void Init();

    /// Only the first appearance waits for the delay.
    void Show();
    virtual void ShowOpen();

    /// Also drops an appearance that is waiting for its delay.
    virtual void Hide();

    /// Closing it again does nothing.
    void Close();

    Event<PopupWindow&> OnCloseButtonClick;

protected:
    /// It has scaled in; again each time that it comes back from behind another.
    virtual void OnShowEnd() {}
    virtual void PreClose() {}

    Ref<Button> _closeBtn;

private:
    PopupWindowType _type = PopupWindowType::Normal;
    int _priority = 1;  ///< Higher wins.
    bool _withShowDelay = false;
    float _showDelay = 0;
    float _timeScaleWindow = 0.25f;
    Ref<Object> _scaleUpObject;
    bool _wasFirstShow = false;
};

}  // namespace game
