/*
 * Calls Init on creation, unless the content sets `_isNeedActivate` and so leaves that call to the
 * owner.
 */
#include "game/battle/ai/NeedActivateView.h"

#include "engine/content/Fields.h"

namespace game {

void NeedActivateView::Describe(Fields& fields) {
    fields.Add("_isNeedActivate", _isNeedActivate);
}

void NeedActivateView::OnCreate() {
    if (!_isNeedActivate) Init();
}

}  // namespace game
