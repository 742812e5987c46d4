/*
 * Shows or hides the aim line by switching the line renderer's owner on and off, and sets its two
 * ends separately from that.
 */
#include "game/battle/turret/WeaponAimEffect.h"

#include "engine/effects/LineRenderer.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(WeaponAimEffect);

void WeaponAimEffect::Describe(Fields& fields) {
    fields.Require("_lineRenderer", _lineRenderer);
}

void WeaponAimEffect::UpdateVisibility(bool isVisible) const {
    _lineRenderer->Owner().SetActive(isVisible);
}

void WeaponAimEffect::UpdatePoints(Vec3 start, Vec3 end) const {
    _lineRenderer->SetPoints(start, end);
}

}  // namespace game
