/*
 * Sets its object's rotation back to the default in every late update.
 */
#include "game/ui/hud/IgnoreRotation.h"

namespace game {

REGISTER_KIND(IgnoreRotation);

void IgnoreRotation::LateUpdate(float /*delta*/) {
    Owner().SetRotation({});
}

}  // namespace game
