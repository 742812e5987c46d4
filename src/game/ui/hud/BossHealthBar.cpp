/*
 * Adds a "current/max" text to the common health bar and hides the bar as soon as it is
 * initialised.
 */
#include "game/ui/hud/BossHealthBar.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace game {

REGISTER_KIND(BossHealthBar);

void BossHealthBar::Describe(Fields& fields) {
    HealthBar::Describe(fields);
    fields.Require("_text", _text);
}

void BossHealthBar::Init(Object* followPoint, bool hideWithoutDamage, bool isWorldCanvas) {
    HealthBar::Init(followPoint, hideWithoutDamage, isWorldCanvas);
    Hide();
}

void BossHealthBar::OnValueUpdated(float current, float max) {
    // Rounding up keeps a sliver of health from reading as 0: 0.3 of 99.5 gives "1/100".
    _text->SetText(fmt::format("{:.0f}/{:.0f}", std::ceil(current), std::ceil(max)));
}

}  // namespace game
