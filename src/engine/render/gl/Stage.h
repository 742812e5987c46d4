#pragma once

#include <optional>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

class FrameCopy;

/// Where a camera draws: colour and depth with several samples to the pixel, for smooth edges.
class Stage {
public:
    /// Every OpenGL ES 3.0 device has this many.
    static constexpr int Samples = 4;

    /// The samples are averaged by `copy` where it can, and by the driver otherwise.
    explicit Stage(const FrameCopy& copy);

    /// Binds it at that size, cleared.
    void Begin(IVec2 size, Colour background);

    /// Averages the samples into a framebuffer of the same size, and leaves that one bound.
    void Resolve(GLuint framebuffer) const;

private:
    void Allocate();

    const FrameCopy& _copy;
    IVec2 _size;
    Framebuffer _framebuffer;
    /// The colour is a texture where the copy can average its samples, and a renderbuffer where the driver does.
    std::optional<TextureName> _colourTexture;
    Renderbuffer _colour;
    Renderbuffer _depth;
};

}  // namespace engine::gl
