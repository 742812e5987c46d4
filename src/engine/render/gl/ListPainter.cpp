/*
 * Uploads a draw list's vertices and indices whole, then draws its batches in list order, changing
 * texture, depth test and clip between them. One program serves plain colours, pictures and
 * fields, because the vertices themselves tell the shader which they are. Depth is tested on
 * request but not written, and after painting, blending stays on and depth writes stay off.
 */
#include "engine/render/gl/ListPainter.h"

#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Calls.h"

namespace engine::gl {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 contour;
uniform mat4 toClip;
out vec2 vUv;
centroid out vec4 vColour;
flat out vec2 vContour;

void main() {
    vUv = uv;
    vColour = colour;
    vContour = contour;
    gl_Position = toClip * vec4(position, 1.0);
})";

// The picture is sampled before the choice at the end, because the mipmap level comes from
// derivatives, which are undefined inside a varying branch. A field's alpha turns into coverage:
// 0.5 exactly at the level, and 1 from half a pixel's rise above it.
constexpr std::string_view FragmentShader = R"(
in vec2 vUv;
centroid in vec4 vColour;
flat in vec2 vContour;  // Level and slope.
uniform sampler2D picture;
out vec4 result;

void main() {
    bool isField = vContour.y > 0.0;
    // Finer mipmaps than usual: they keep icons crisp, and a field would lose its thin strokes in the coarse ones.
    vec4 texel = texture(picture, vUv, isField ? -1.5 : -0.6);
    // The floor hides the steps of an 8-bit field that is greatly enlarged.
    float risePerPixel = max(vContour.y * 0.7071 * length(vec4(dFdx(vUv), dFdy(vUv))), 4.0 / 255.0);
    if (isField) texel = vec4(clamp((texel.a - vContour.x) / risePerPixel + 0.5, 0.0, 1.0));
    // Some drivers ignore `centroid`, and overshoot the colour of a thin, fading edge.
    vec4 colour = vColour / max(vColour.a, 1.0);
    result = vUv.x < UNTEXTURED_BELOW ? colour : colour * texel;
})";

void Clip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto pixel = [](Vec2 point) { return IVec2(glm::round(glm::clamp(point, 0.0f, 32768.0f))); };
    const IVec2 corner = pixel(clip->min);
    const IVec2 size = glm::max(pixel(clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

ListPainter::ListPainter(Textures& textures, RenderStats& stats)
    : _textures(textures),
      _stats(stats),
      _program(VertexShader, FragmentShader,
               fmt::format("#define UNTEXTURED_BELOW {:.1f}", DrawList::NoTexture.x / 2)) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Attribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    Attribute<Vertex>(3, 2, GL_FLOAT, offsetof(Vertex, contour));
}

void ListPainter::Paint(const DrawList& list, const Mat4& toClip) {
    if (list.Batches().empty()) return;
    _program.Use();
    _program.Set("toClip", toClip);
    // Must come before the indices are filled, because the vertex array records the index buffer's
    // binding.
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);
    // Drops a texture left by others, such as the shadow map, whose comparison mode does not suit
    // a plain sampler.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);

    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) _textures.Of(*batch.texture).Bind();
        Switch(GL_DEPTH_TEST, batch.depthTest);
        Clip(batch.clip);
        const auto count = static_cast<GLsizei>(batch.indexCount);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(batch.firstIndex * sizeof(std::uint32_t)));
        ++_stats.drawCalls;
        _stats.triangles += count / 3;
    }
    // A scissor left on would also cut later clears, such as that of the shadow map.
    Clip(std::nullopt);
}

}  // namespace engine::gl
