#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

/// Copies whole pictures between framebuffers by drawing them with programs of the renderer's own. A software driver
/// generates the code of its own copies anew at every launch, which took it a tenth of a second before the first frame,
/// where it keeps the code of the programs that it is given between launches. Each copy gives the same bits as the
/// driver's.
class FrameCopy {
public:
    FrameCopy();

    /// Whether the driver can draw into a texture of several samples to the pixel, and read them back one by one.
    bool CanResolve() const { return _resolve.has_value(); }

    /// Draws `texture` pixel for pixel over the whole of `framebuffer`, which is `size` pixels, and leaves it bound.
    void Copy(GLuint texture, GLuint framebuffer, IVec2 size) const;

    /// Draws the mean of the samples of each pixel of `texture`, which has `Samples` to the pixel, over the whole of
    /// `framebuffer`, and leaves it bound. Only where `CanResolve`.
    void Resolve(GLuint texture, GLuint framebuffer, IVec2 size) const;

private:
    void Draw(const Program& program, GLenum target, GLuint texture, GLuint framebuffer, IVec2 size) const;

    VertexArray _layout;  ///< None: the corners come from the vertices' numbers.
    Program _copy;
    std::optional<Program> _resolve;
};

}  // namespace engine::gl
