/*
 * Tints a liquid's renderer, if there is one, and sets its level by scaling its transform along y
 * alone.
 */
#include "game/base/clones/CapsuleFillView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"

namespace game {

void CapsuleFillView::Describe(Fields& fields) {
    fields.Require("_fillColorTransform", _fillColorTransform);
    fields.Add("_fillColorRenderer", _fillColorRenderer);
}

void CapsuleFillView::UpdateFillColor(Colour colour) {
    if (_fillColorRenderer) _fillColorRenderer->SetColour(colour);
}

void CapsuleFillView::SetFill(float progress) {
    const Vec3 scale = _fillColorTransform->LocalScale();
    // An unchanged level writes nothing, so a caller may pass the progress in each frame.
    if (scale.y != progress) _fillColorTransform->SetLocalScale({scale.x, progress, scale.z});
}

}  // namespace game
