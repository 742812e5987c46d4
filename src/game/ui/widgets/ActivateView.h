#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Base of a view that is shown and hidden by switching its object. It starts hidden unless content sets `_isShow`.
class ActivateView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Runs at creation, and may be run again.
    void Init();

    bool IsShow() const { return _isShow; }

    /// Nothing when it is shown already.
    void Show();

    /// Calls `OnHide` even when it is hidden already.
    void Hide();
    void ShowAndHideAfterTime();

protected:
    void OnCreate() override { Init(); }

    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    float _hideTime = 1;  ///< Scaled seconds.
    bool _isShow = false;
};

}  // namespace game
