#include "engine/render/gl/Stage.h"

#include "engine/render/gl/Calls.h"

namespace engine::gl {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int Samples = 4;

}  // namespace

void Stage::Begin(IVec2 size, Colour background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (std::exchange(_size, size) != size) Allocate();
    glViewport(0, 0, size.x, size.y);
    const auto [red, green, blue, alpha] = background;
    glClearColor(red * alpha, green * alpha, blue * alpha, alpha);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Stage::Resolve(GLuint framebuffer) const {
    Blit(_framebuffer, framebuffer, _size);
}

void Stage::Allocate() {
    const auto allocate = [this](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    allocate(_colour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    allocate(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    CheckFramebuffer();
}

}  // namespace engine::gl
