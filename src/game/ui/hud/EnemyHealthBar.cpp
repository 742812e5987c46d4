/*
 * Shows a unit's bar on a hit that leaves it health, and hides it on one that does not. With
 * hide-without-damage set, a hit also starts a timer, which OnAfterFrame advances until it hides
 * the bar.
 */
#include "game/ui/hud/EnemyHealthBar.h"

#include "engine/scene/SceneFields.h"
#include "game/ui/widgets/UIScaler.h"

namespace game {

REGISTER_KIND(EnemyHealthBar);

void EnemyHealthBar::Describe(Fields& fields) {
    HealthBar::Describe(fields);
    fields.Add("_hideWithoutDamageTime", _hideWithoutDamageTime);
    fields.Add("_uiScaler", _uiScaler);
}

void EnemyHealthBar::Init(Object* followPoint, bool hideWithoutDamage, bool isWorldCanvas) {
    HealthBar::Init(followPoint, hideWithoutDamage, isWorldCanvas);
    if (_uiScaler) _uiScaler->Init(followPoint);
    Hide();
}

void EnemyHealthBar::OnDamage(bool hasHp) {
    if (hasHp) {
        Show();
    } else {
        Hide();
    }
    if (HideWithoutDamage()) _hideLogic.Start(_hideWithoutDamageTime);
}

void EnemyHealthBar::OnAfterFrame(float delta) {
    // The base call moves the bar to its point; without it the bar would stop following.
    HealthBar::OnAfterFrame(delta);
    _hideLogic.TryUpdateWait(delta, [this] { Hide(); });
}

}  // namespace game
