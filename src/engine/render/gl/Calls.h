// Short forms of OpenGL calls that the renderer makes in several places.
#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

inline void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// A place in the bound buffer, in the form that OpenGL takes.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Binds the buffer and replaces its contents.
template <class Items>
void Fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds a shader input from the bound buffer of `Item`s. Bytes arrive as fractions.
template <class Item>
void Attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Item), Offset(offset));
}

/// Makes a smoothly filtered texture with undefined contents, and leaves it bound.
TextureName NewTexture(IVec2 size, GLenum format, int levels = 1);

/// Binds the framebuffer and makes it draw into `texture`. Throws when the driver refuses.
void Attach(const Framebuffer& framebuffer, GLenum attachment, GLuint texture);

/// Throws unless the bound framebuffer can be drawn into.
void CheckFramebuffer();

/// Copies the colours of one framebuffer into another of the same size, and leaves that one bound.
void Blit(GLuint from, GLuint to, IVec2 size);

}  // namespace engine::gl
