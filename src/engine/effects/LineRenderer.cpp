/*
 * Draws a ribbon between two points, then lays each textured overlay over it as one quad of the
 * same width. The overlays scroll by the scaled clock alone, so they hold no state between frames
 * and stand still when time does.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/content/FieldForms.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace engine {

REGISTER_KIND(LineRenderer);

void LineRenderer::Overlay::Describe(Fields& fields) {
    fields.Require("sprite", sprite);
    fields.Add("colour", colour);
    fields.Add("scale", scale);
    fields.Add("scroll", scroll);
}

void LineRenderer::Describe(Fields& fields) {
    _ribbon.Describe(fields);
    AddAs(fields, "textures", Named<Overlay>{_textures});
}

void LineRenderer::SetTextureScale(std::string_view texture, Vec2 scale) {
    // Only the first overlay of that name is changed.
    const auto found = std::ranges::find(_textures, texture, &Overlay::name);
    if (found != _textures.end()) found->scale = scale;
}

std::optional<BoundingSphere> LineRenderer::Bounds() const {
    if (Start() == End()) return std::nullopt;
    return BoundingSphere{(Start() + End()) / 2.0f, glm::distance(Start(), End()) / 2 + _ribbon.width};
}

void LineRenderer::Draw(const Viewpoint& viewpoint, DrawList& list) const {
    _ribbon.Draw(_points, viewpoint, list);
    const Vec3 half = Ribbon::Across(Start(), End() - Start(), viewpoint) * (_ribbon.width / 2);
    for (const Overlay& overlay : _textures) {
        if (!overlay.sprite) continue;
        // Taking the remainder in double, before narrowing to float, keeps the scroll smooth
        // however large the clock grows. At 3 seconds, a scroll of 0.5 gives 1.5 repeats and a
        // shift of -0.5.
        const Vec2 shift(-std::fmod(Time::Now() * overlay.scroll, 1.0), 0);
        list.AddQuad({overlay.sprite->Tiled().texture, shift, shift + overlay.scale},
                     {Start() - half, Start() + half, End() + half, End() - half}, overlay.colour, _ribbon.Blending());
    }
}

}  // namespace engine
