/*
 * Animates one floating number from its creation to its end. SetContent stores the world position
 * and starts Move, which ages the item each frame, lets Place set position and alpha, and finally
 * destroys the owner. SetContent is meant for one call per item, as each call starts another Move.
 */
#include "game/ui/hud/DamageItemUI.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Helper.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(DamageItemUI);

void DamageItemUI::Describe(Fields& fields) {
    fields.Require("_text", _text);
    fields.Add("_lifeTime", _lifeTime);
    fields.Add("_scaleUpObject", _scaleUpObject);
    fields.Add("_moveXCurve", _moveXCurve);
    fields.Add("_moveYCurve", _moveYCurve);
    fields.Add("_deltaPosition", _deltaPosition);
    fields.Add("_startChangeAlphaTime", _startChangeAlphaTime);
    fields.Require("_canvasGroup", _canvasGroup);
}

void DamageItemUI::SetContent(Vec3 start, float damageCount, bool isDamage) {
    // Truncating first matters because the format alone would round: damage of 7.9 shows "-7", not
    // "-8".
    SetContent(start, fmt::format("{}{:.0f}", isDamage ? '-' : '+', std::trunc(damageCount)));
}

void DamageItemUI::SetContent(Vec3 start, std::string_view text) {
    _startWorldPosition = start;
    _text->SetText(text);
    if (_scaleUpObject) _scaleUpObject->ScaleUp();
    StartRoutine(Move());
}

Routine DamageItemUI::Move() {
    co_await NextFrame();
    // With a life time of 0 the loop is skipped, so Place never divides by zero.
    for (float age = 0; age < _lifeTime;) {
        age += Time::Delta();
        Place(age);
        co_await NextFrame();
    }
    Owner().Destroy();
}

void DamageItemUI::Place(float age) {
    // The last step can overshoot, such as age 1.02 of 1, and the clamp then holds the curves at
    // their end.
    const float progress = Clamp01(age / _lifeTime);
    const Vec3 offset = _deltaPosition * Vec3(_moveXCurve(progress), _moveYCurve(progress), 0);
    // Converted anew on each call, so the number keeps to its place in the world while the camera
    // moves.
    Owner().SetPosition(ToolTipController::WorldToScreenPosition(_startWorldPosition + offset));
    if (age >= _startChangeAlphaTime) {
        _canvasGroup->SetAlpha(1 - Helper::GetLerpDelta(age, _startChangeAlphaTime, _lifeTime));
    }
}

}  // namespace game
