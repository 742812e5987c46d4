/*
 * Registers the component and requires the inside circle, which UpdateInsideCircle uses without a
 * test.
 */
#include "game/ui/widgets/AoeCircleVision.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(AoeCircleVision);

void AoeCircleVision::Describe(Fields& fields) {
    fields.Require("_insideCircle", _insideCircle);
}

}  // namespace game
