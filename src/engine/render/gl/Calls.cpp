/*
 * Wraps texture creation, framebuffer attachment and colour copying. The wrappers leave the
 * texture or framebuffer they worked on bound, so a caller must bind its own again afterwards.
 */
#include "engine/render/gl/Calls.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine::gl {

TextureName NewTexture(IVec2 size, GLenum format, int levels) {
    TextureName texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is immutable, so neither size nor level count can change later. With several
    // levels the filter below reads the mipmaps, which the caller must fill.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Attach(const Framebuffer& framebuffer, GLenum attachment, GLuint texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    CheckFramebuffer();
}

void CheckFramebuffer() {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver refused a framebuffer (status {:#x})", status));
    }
}

void Blit(GLuint from, GLuint to, IVec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Moves the read target as well, so that later reads no longer come from `from`.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace engine::gl
