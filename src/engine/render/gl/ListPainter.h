#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCopy.h"

namespace engine {
class DrawList;
}

namespace engine::gl {

/// Paints draw lists into the bound framebuffer.
class ListPainter {
public:
    ListPainter(Textures& textures, RenderStats& stats);

    /// `toClip` takes the list's positions to clip space.
    void Paint(const DrawList& list, const Mat4& toClip);

private:
    Textures& _textures;
    RenderStats& _stats;
    Program _program;
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace engine::gl
