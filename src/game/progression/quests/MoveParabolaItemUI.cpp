/*
 * Flies an interface element along an arc: `ShowMove` sets the target and raises a flag, and
 * `Update` advances the flight while that flag is up. Arriving or calling `Clear` lowers it.
 */
#include "game/progression/quests/MoveParabolaItemUI.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_KIND(MoveParabolaItemUI, .needs = "RectTransform");

void MoveParabolaItemUI::Init() {
    _startPosition = RectTransform().AnchoredPosition();
    _movingParabolaLogic.emplace(Owner());
}

void MoveParabolaItemUI::ShowMove(Vec3 toPoint, float height, float time) {
    // `value()` throws if `Init` has not run yet.
    _movingParabolaLogic.value().MoveTime(toPoint, height, time);
    _startMoving = true;
}

void MoveParabolaItemUI::Clear() {
    RectTransform().SetAnchoredPosition(_startPosition);
    // Without this, a flight cut short would go on moving the element away from the restored
    // position.
    _startMoving = false;
}

RectTransform& MoveParabolaItemUI::RectTransform() {
    if (!_rectTransform) _rectTransform = Get<engine::RectTransform>();
    return *_rectTransform;
}

void MoveParabolaItemUI::Update(float /*delta*/) {
    if (!_startMoving) return;
    _movingParabolaLogic->DoUpdate(Time::UnscaledDelta(), [this] { _startMoving = false; });
}

}  // namespace game
