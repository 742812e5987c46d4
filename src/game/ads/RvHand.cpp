/*
 * Brings up a tapping hand after an unscaled delay. Showing and hiding both go through
 * StopTapping, so at most one start is pending.
 */
#include "game/ads/RvHand.h"

#include "engine/scene/SceneFields.h"
#include "game/ui/widgets/CycleScaleUpObject.h"

namespace game {

REGISTER_KIND(RvHand);

void RvHand::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Require("_scaleUpObject", _scaleUpObject);
    fields.Add("_showDelay", _showDelay);
}

void RvHand::OnShow() {
    StopTapping();
    _pendingStart = Tween::Delay(Owner(), _showDelay, [this] {
        _scaleUpObject->Owner().SetActive(true);
        _scaleUpObject->StartCycleScaleUpAndDown();
    });
    _pendingStart.Unscaled();
}

void RvHand::OnHide() {
    StopTapping();
}

void RvHand::StopTapping() {
    // Without this, a start that is still waiting could bring the hand back after it was hidden.
    _pendingStart.Cancel();
    _scaleUpObject->ClearScaleUpAndDown();
    _scaleUpObject->Owner().SetActive(false);
}

}  // namespace game
