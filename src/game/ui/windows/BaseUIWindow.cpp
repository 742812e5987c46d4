/*
 * Registers the window with its controller on creation, and then wires the close button. A tap on
 * that button goes through the controller, which hides the current window, instead of calling Hide
 * here.
 */
#include "game/ui/windows/BaseUIWindow.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

void BaseUIWindow::Describe(Fields& fields) {
    fields.Add("_isDisableAds", _isDisableAds);
    fields.Add("_closeButton", _closeButton);
}

void BaseUIWindow::Init() {
    UIWindowsController::Instance().Add(WindowType(), this);
    if (_closeButton) Listen(_closeButton->Clicked, [this] { OnCloseButtonClicked(); });
    OnInit();
}

void BaseUIWindow::Show() {
    // Set before the object is switched and the hook runs, so that both see the new state.
    _isShow = true;
    Owner().SetActive(true);
    OnShow();
}

void BaseUIWindow::Hide() {
    _isShow = false;
    Owner().SetActive(false);
    OnHide();
}

void BaseUIWindow::OnCloseButtonClicked() {
    UIWindowsController::Instance().HideCurrentWindow(true, true);
}

void BaseUIWindow::SetClosable(bool isClosable) const {
    if (_closeButton) _closeButton->SetInteractable(isClosable);
}

}  // namespace game
