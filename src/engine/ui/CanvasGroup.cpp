/*
 * Passes fading and touch settings down to what lies under its object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneFields.h"

namespace engine {

REGISTER_KIND(CanvasGroup, .keyword = "alpha", .needs = "RectTransform");

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", _alpha);
    fields.Add("blocksTouches", _blocksTouches);
    fields.Add("interactable", _interactable);
    fields.Check("alpha", _alpha >= 0 && _alpha <= 1, "must be from 0 to 1");
}

void CanvasGroup::Exert(Influence& influence) const {
    // Groups combine: alpha 0.5 inside 0.5 paints at 0.25, and an inner group cannot turn back on
    // what an outer one turned off.
    influence.tint.a *= _alpha;
    influence.blocksTouches &= _blocksTouches;
    influence.interactable &= _interactable;
}

}  // namespace engine
