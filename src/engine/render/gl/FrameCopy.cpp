#include "engine/render/gl/FrameCopy.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include "engine/render/gl/Stage.h"

namespace engine::gl {
namespace {

/// One triangle whose middle covers the screen.
constexpr std::string_view VertexShader = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr std::string_view CopyShader = R"(
uniform highp sampler2D picture;
out vec4 result;

void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

/// The samples are added in order, then scaled, as the driver's own averaging does, so that the two round alike.
constexpr std::string_view ResolveShader = R"(
uniform highp sampler2DMS picture;
out vec4 result;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int each = 0; each < SAMPLES; ++each) sum += texelFetch(picture, pixel, each);
    result = sum * (1.0 / float(SAMPLES));
})";

/// Multisample textures came with OpenGL ES 3.1, which promises only one sample to the pixel for their colour.
bool HasMultisampleTextures() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 1)) return false;
    GLint samples = 0;
    glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &samples);
    return samples >= Stage::Samples;
}

}  // namespace

FrameCopy::FrameCopy() : _copy(VertexShader, CopyShader) {
    if (HasMultisampleTextures()) {
        _resolve.emplace(VertexShader, ResolveShader, fmt::format("#define SAMPLES {}", Stage::Samples), "310 es");
    }
}

void FrameCopy::Copy(GLuint texture, GLuint framebuffer, IVec2 size) const {
    Draw(_copy, GL_TEXTURE_2D, texture, framebuffer, size);
}

void FrameCopy::Resolve(GLuint texture, GLuint framebuffer, IVec2 size) const {
    Draw(_resolve.value(), GL_TEXTURE_2D_MULTISAMPLE, texture, framebuffer, size);
}

void FrameCopy::Draw(const Program& program, GLenum target, GLuint texture, GLuint framebuffer, IVec2 size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    program.Use();
    glBindVertexArray(_layout);
    glBindTexture(target, texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(target, 0);
}

}  // namespace engine::gl
