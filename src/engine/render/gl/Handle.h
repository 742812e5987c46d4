// Ownership of OpenGL objects. The headers of this folder are private to the renderer.
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one OpenGL name. The context must be current for as long as it lives.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Handle() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
