/*
 * Stores what a bar follows and moves it there in each late update. Derived bars extend
 * OnAfterFrame and must call this one to keep following.
 */
#include "game/ui/hud/HealthBar.h"

#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(HealthBar);

void HealthBar::Init(Object* followPoint, bool hideWithoutDamage, bool isWorldCanvas) {
    _followPoint = followPoint;
    _hideWithoutDamage = hideWithoutDamage;
    _isWorldCanvas = isWorldCanvas;
}

void HealthBar::OnAfterFrame(float /*delta*/) {
    if (!_followPoint) return;
    const Vec3 point = _followPoint->Position();
    // Converted every time, because a moving camera shifts the screen position even of a still
    // unit.
    Owner().SetPosition(_isWorldCanvas ? point : ToolTipController::WorldToScreenPosition(point));
}

}  // namespace game
