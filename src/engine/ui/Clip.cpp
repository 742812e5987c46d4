/*
 * Hands its rectangle, in screen coordinates, to the influence as a clip.
 */
#include "engine/ui/Clip.h"

namespace engine {

REGISTER_KIND(Clip, .needs = "RectTransform");

void Clip::Exert(Influence& influence) const {
    influence.ClipTo(Rectangle().ScreenRect());
}

}  // namespace engine
