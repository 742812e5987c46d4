/*
 * Draws the shared emitter's particles flat in a canvas, seen head-on along the canvas's own axes.
 */
#include "engine/effects/UIParticleSystem.h"

#include "engine/content/Kind.h"
#include "engine/render/Drawable.h"

namespace engine {

REGISTER_KIND(UIParticleSystem, .keyword = "uiParticles", .needs = "RectTransform");

void UIParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeEmitter(fields, "uiParticles");
}

void UIParticleSystem::Draw(const Paint& paint, DrawList& list) const {
    Mat4 flattened = paint.matrix;
    // Clearing the third column drops each particle's depth, so motion along z does not show.
    flattened[2] = {};
    const Viewpoint headOn{.right = Normalised(flattened[0]), .up = Normalised(flattened[1])};
    DrawParticles(list, flattened, headOn, _colour * paint.tint);
}

}  // namespace engine
