/*
 * Opens a window, at once or after a delay, scales its content in and destroys it on closing. Show
 * leads to ShowOpen, which ends in OnShowEnd. Hide may be followed by another Show, but Close is
 * final.
 */
#include "game/ui/windows/PopupWindow.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_KIND(PopupWindow);

void PopupWindow::Describe(Fields& fields) {
    fields.Add("_type", _type);
    fields.Add("_priority", _priority);
    fields.Add("_withShowDelay", _withShowDelay);
    fields.Add("_showDelay", _showDelay);
    fields.Add("_timeScaleWindow", _timeScaleWindow);
    fields.Add("_scaleUpObject", _scaleUpObject);
    fields.Add("_closeBtn", _closeBtn);
}

void PopupWindow::Init() {
    if (_closeBtn) Listen(_closeBtn->Clicked, [this] { Close(); });
}

void PopupWindow::Show() {
    // The flag is set as the wait begins, so a window hidden during it opens without delay the
    // next time.
    if (_withShowDelay && !std::exchange(_wasFirstShow, true)) {
        // Must come before the delay is made, as Hide cancels the owner's tweens and would drop
        // it.
        Hide();
        Tween::Delay(Owner(), _showDelay, [this] { ShowOpen(); }).Unscaled();
    } else {
        ShowOpen();
    }
}

void PopupWindow::ShowOpen() {
    Owner().SetActive(true);
    if (!_scaleUpObject) {
        OnShowEnd();
        return;
    }
    _scaleUpObject->SetLocalScale(Vec3(0));
    Tween::CancelAll(*_scaleUpObject);
    Tween::Scale(*_scaleUpObject, Vec3(1), _timeScaleWindow).Eased(Ease::OutBack).Unscaled().Then([self = Ref(this)] {
        // The tween runs on another object, so the window is checked in case it has gone first.
        if (self) self->OnShowEnd();
    });
}

void PopupWindow::Hide() {
    Tween::CancelAll(Owner());
    Owner().SetActive(false);
}

void PopupWindow::Close() {
    if (Owner().IsDoomed()) return;
    PreClose();
    Tween::CancelAll(Owner());
    if (_scaleUpObject) Tween::CancelAll(*_scaleUpObject);
    // Raised before the window is destroyed, so that listeners can still read its type.
    OnCloseButtonClick.Raise(*this);
    Owner().Destroy();
}

}  // namespace game
