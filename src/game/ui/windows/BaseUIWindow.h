#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"
#include "game/ui/windows/IUIWindow.h"

namespace engine {
class Button;
}

namespace game {

/// A full-screen window. Place it in the map scene switched on: when it is created it registers, which hides it.
/// Open it through `UIWindowsController::TryShow`.
class BaseUIWindow : public Component, public IUIWindow {
public:
    void Describe(Fields& fields) override;

    bool IsShow() const { return _isShow; }
    bool IsDisableAds() const override { return _isDisableAds; }
    void Show() override;
    void Hide() override;
    virtual UIWindowType WindowType() const = 0;

protected:
    virtual void OnInit() {}
    virtual void OnShow() {}
    /// The first call comes with the registration, before `OnInit`.
    virtual void OnHide() {}
    virtual void VirtualOnDestroy() {}

    void OnCloseButtonClicked();

    /// While it is not, the close button is dim and does nothing.
    void SetClosable(bool isClosable) const;

private:
    void OnCreate() final { Init(); }
    void OnDestroy() final { VirtualOnDestroy(); }

    void Init();

    bool _isDisableAds = false;
    Ref<Button> _closeButton;
    bool _isShow = false;
};

}  // namespace game
