#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// Where a camera draws: colour and depth with several samples to the pixel, for smooth edges.
class Stage {
public:
    /// Binds it at that size, cleared.
    void Begin(IVec2 size, Colour background);

    /// Averages the samples into a framebuffer of the same size, and leaves that one bound.
    void Resolve(GLuint framebuffer) const;

private:
    void Allocate();

    IVec2 _size;
    Framebuffer _framebuffer;
    Renderbuffer _colour;
    Renderbuffer _depth;
};

}  // namespace engine::gl
