/*
 * Keeps a multisampled framebuffer to draw into and averages it into an ordinary one. Begin binds
 * it, rebuilds the attachments when the size changes, and clears. Resolve then takes the colour
 * from the texture through FrameCopy or from the framebuffer through Blit, depending on which of
 * the two Allocate set up.
 */
#include "engine/render/gl/Stage.h"

#include <GLES3/gl31.h>

#include "engine/render/gl/Calls.h"
#include "engine/render/gl/FrameCopy.h"

namespace engine::gl {

Stage::Stage(const FrameCopy& copy) : _copy(copy) {}

void Stage::Begin(IVec2 size, Colour background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The new size is stored before Allocate reads it, and Allocate attaches to the framebuffer
    // bound above.
    if (std::exchange(_size, size) != size) Allocate();
    glViewport(0, 0, size.x, size.y);
    const auto [red, green, blue, alpha] = background;
    // The colour is stored multiplied by its alpha: red 1 at alpha 0.5 clears to 0.5.
    glClearColor(red * alpha, green * alpha, blue * alpha, alpha);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Stage::Resolve(GLuint framebuffer) const {
    if (_colourTexture) {
        _copy.Resolve(*_colourTexture, framebuffer, _size);
    } else {
        Blit(_framebuffer, framebuffer, _size);
    }
}

void Stage::Allocate() {
    const auto allocate = [this](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (_copy.CanResolve()) {
        // A texture's storage is fixed once given, so each size takes a new one.
        const TextureName& colour = _colourTexture.emplace();
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colour);
        // Fixed sample locations, the last argument, are required where a texture and a
        // renderbuffer share a framebuffer.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, Samples, GL_RGBA8, _size.x, _size.y, GL_TRUE);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, colour, 0);
    } else {
        allocate(_colour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    allocate(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    CheckFramebuffer();
}

}  // namespace engine::gl
