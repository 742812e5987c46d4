/*
 * Draws solids in two steps that share one queue and one instance buffer. `Prepare` fills both for
 * a camera and renders the casters' depth as the sun sees them; `Paint` then draws the opaque and
 * the transparent batches, looking that depth up for shadows. `Paint` must therefore follow
 * `Prepare` with the same camera, after the caller has bound its own framebuffer and set its
 * viewport, since `Prepare` leaves those of the shadow map.
 */
#include "engine/render/gl/MeshPainter.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/SunView.h"
#include "engine/render/gl/Calls.h"
#include "engine/render/gl/MeshShaders.h"

namespace engine::gl {
namespace {

constexpr int ShadowResolution = 1280;

Vec3 Rgb(Colour colour) {
    return {colour.r, colour.g, colour.b};
}

// The kinds are written as float constants taken from the enum, so the shader's comparisons with
// `pattern.w` follow any renumbering. Each define ends its own line, as the preprocessor requires.
std::string PreludeFor(const MeshQueue::Style& style) {
    const auto number = [](Pattern pattern) { return static_cast<int>(pattern); };
    return fmt::format("{}{}const float TILES = {}.0, DOTS = {}.0, STRIPES = {}.0, BANDS = {}.0;",
                       style.patterned ? "#define PATTERNED\n" : "", style.dissolving ? "#define DISSOLVING\n" : "",
                       number(Pattern::Tiles), number(Pattern::Dots), number(Pattern::Stripes), number(Pattern::Bands));
}

/// OpenGL ES 3.0 always starts at instance 0, so the attributes start where the batch does.
void PointAtInstances(std::size_t first) {
    using Instance = MeshQueue::Instance;
    // Locations 0 to 2 belong to the geometry. The calls below count on from 3 to 10, so their
    // order must match the locations in `MeshVertexShader`.
    GLuint location = 3;
    const auto feed = [&](GLenum type, std::size_t offset) {
        Attribute<Instance>(location, 4, type, first * sizeof(Instance) + offset);
        glVertexAttribDivisor(location++, 1);
    };
    for (std::size_t row = 0; row < 3; ++row) feed(GL_FLOAT, offsetof(Instance, rows) + row * sizeof(Vec4));
    feed(GL_FLOAT, offsetof(Instance, fit));
    feed(GL_FLOAT, offsetof(Instance, pattern));
    feed(GL_UNSIGNED_BYTE, offsetof(Instance, colour));
    feed(GL_UNSIGNED_BYTE, offsetof(Instance, patternColour));
    feed(GL_UNSIGNED_BYTE, offsetof(Instance, finish));
}

// Transparent solids are hidden by nearer opaque ones but write no depth, so they do not hide each
// other.
void BeginSolids(bool transparent) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    Switch(GL_BLEND, transparent);
    glDepthMask(!transparent);
}

}  // namespace

MeshPainter::GeometryCopy::GeometryCopy(const Geometry& source) {
    using Vertex = Geometry::Vertex;
    // Bound first, so that this layout records the index buffer and the attributes rather than the
    // layout bound before.
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, source.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, source.vertices, GL_STATIC_DRAW);
    Attribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, inset));
    Attribute<Vertex>(2, 3, GL_FLOAT, offsetof(Vertex, normal));
}

MeshPainter::MeshPainter(RenderStats& stats)
    : _stats(stats),
      _shadowProgram(MeshVertexShader, ShadowFragmentShader, "#define SHADOW"),
      _shadowMap(NewTexture(IVec2(ShadowResolution), GL_DEPTH_COMPONENT16)) {
    // Applies to the shadow map, which `NewTexture` left bound. `sampler2DShadow` needs this mode
    // to return the result of a comparison instead of a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Attach(_shadowFramebuffer, GL_DEPTH_ATTACHMENT, _shadowMap);
}

void MeshPainter::Prepare(const Camera& camera) {
    const SunView sun(camera, Lighting::Current().SunDirection(), ShadowResolution);
    _shadowTexelSize = sun.texelSize;
    _geometries.DropOrphans();
    _queue.Fill(camera, sun);
    // Only lookups use the shifted matrix; the casters are drawn with the plain one. Each
    // looked-up point thus moves by the slack against the sun's direction.
    _worldToShadow = glm::translate(sun.worldToClip, -sun.direction * _queue.CasterSlack());
    Fill(GL_ARRAY_BUFFER, _instances, _queue.Instances(), GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, ShadowResolution, ShadowResolution);
    // Has to precede the clear, which obeys the depth mask: transparent solids and draw lists
    // leave depth writes off.
    BeginSolids(false);
    glClear(GL_DEPTH_BUFFER_BIT);
    _shadowProgram.Use();
    _shadowProgram.Set("worldToClip", sun.worldToClip);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depths away from the sun, more so on steep slopes, against surfaces
    // shading themselves. It is switched off afterwards so that `Paint` is not offset too.
    glPolygonOffset(1.5f, 4);
    for (const MeshQueue::Batch& batch : _queue.Casters()) Draw(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::Paint(const Camera& camera) {
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    BeginSolids(false);
    PaintBatches(_queue.Opaque(), camera);
    BeginSolids(true);
    PaintBatches(_queue.Transparent(), camera);
}

void MeshPainter::PaintBatches(std::span<const MeshQueue::Batch> batches, const Camera& camera) {
    const Program* inUse = nullptr;
    for (const MeshQueue::Batch& batch : batches) {
        const Program& program = ProgramFor(batch.style);
        // Uniforms are set again only when the program changes: batches styled A, A, B, A cause
        // three switches. `inUse` starts empty in each call, so a new pass never relies on old
        // uniforms.
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            SetUniforms(program, camera);
        }
        Draw(batch);
    }
}

const Program& MeshPainter::ProgramFor(const MeshQueue::Style& style) {
    // The two flags form an index from 0 to 3: dissolving alone gives 2, both give 3.
    std::optional<Program>& program = _programs[style.patterned + 2 * style.dissolving];
    if (!program) program.emplace(MeshVertexShader, MeshFragmentShader, PreludeFor(style));
    return *program;
}

void MeshPainter::SetUniforms(const Program& program, const Camera& camera) const {
    program.Set("worldToClip", camera.ViewProjection());
    program.Set("eye", camera.Position());
    program.Set("worldToShadow", _worldToShadow);
    program.Set("shadowTexel", Vec3{1.0f / ShadowResolution, _shadowTexelSize, camera.ShadowDistance()});

    const Atmosphere air = Lighting::Current();
    program.Set("toSun", -air.SunDirection());
    // Lights are squared to match the shader's linear space, so 0.5 becomes 0.25. The sky is not,
    // because the shader mixes it in after taking the square root.
    program.Set("sun", Rgb(air.sun * air.sun));
    program.Set("fill", Rgb(air.fill * air.fill));
    program.Set("bounce", Rgb(air.bounce * air.bounce));
    program.Set("sky", Rgb(air.sky));
    const Fog& fog = Lighting::GetFog();
    // Fog from 20 to 60 gives a factor of 1/40, so depth 30 is a quarter fogged. The floor avoids
    // dividing by zero when start and end coincide, and a greatest amount of 0 turns fog off.
    program.Set("fog", Vec3(fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), fog.active ? 1 : 0));
}

void MeshPainter::Draw(const MeshQueue::Batch& batch) {
    const Geometry& geometry = *batch.style.geometry;
    glBindVertexArray(_geometries.Of(geometry).layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Repeated for every batch, because the geometry's layout still holds the offsets of the last
    // batch drawn with it.
    PointAtInstances(batch.first);
    // Mirroring reverses the winding on screen, so without this swap culling would remove the
    // front faces.
    glFrontFace(batch.style.mirrored ? GL_CCW : GL_CW);
    const auto indices = static_cast<GLsizei>(geometry.indices.size());
    const auto instances = static_cast<GLsizei>(batch.count);
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, instances);
    ++_stats.drawCalls;
    _stats.triangles += indices / 3 * instances;
}

}  // namespace engine::gl
