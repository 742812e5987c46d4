/*
 * Keeps the shown flag in step with the object's active state, and calls the hooks after both have
 * changed.
 */
#include "game/ui/widgets/ActivateView.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(ActivateView);

void ActivateView::Describe(Fields& fields) {
    fields.Add("_hideTime", _hideTime);
    fields.Add("_isShow", _isShow);
}

void ActivateView::Init() {
    if (!_isShow) Hide();
    OnInit();
}

void ActivateView::Show() {
    if (_isShow) return;
    _isShow = true;
    Owner().SetActive(true);
    OnShow();
}

// Has no early return because Init calls it while the flag is already false but the object may
// still be active.
void ActivateView::Hide() {
    _isShow = false;
    Owner().SetActive(false);
    OnHide();
}

void ActivateView::ShowAndHideAfterTime() {
    Show();
    CallAfter(_hideTime, [this] { Hide(); });
}

}  // namespace game
