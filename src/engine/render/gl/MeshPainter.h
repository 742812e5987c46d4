#pragma once

#include <array>
#include <optional>

#include "engine/render/MeshQueue.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/Mirror.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

/// Draws the solids that a camera sees, with their shadows.
class MeshPainter {
public:
    explicit MeshPainter(RenderStats& stats);

    /// Chooses the solids and draws the shadow map. It changes the bound framebuffer.
    void Prepare(const Camera& camera);

    /// Draws what was prepared for that camera into the bound framebuffer.
    void Paint(const Camera& camera);

private:
    /// A geometry on the graphics card.
    struct GeometryCopy {
        explicit GeometryCopy(const Geometry& source);

        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    void PaintBatches(std::span<const MeshQueue::Batch> batches, const Camera& camera);
    const Program& ProgramFor(const MeshQueue::Style& style);
    void SetUniforms(const Program& program, const Camera& camera) const;
    void Draw(const MeshQueue::Batch& batch);

    RenderStats& _stats;
    MeshQueue _queue;
    Mirror<Geometry, GeometryCopy> _geometries;
    Buffer _instances;
    std::array<std::optional<Program>, 4> _programs;  ///< By style; each compiled when first needed.

    Program _shadowProgram;
    TextureName _shadowMap;
    Framebuffer _shadowFramebuffer;
    Mat4 _worldToShadow;
    float _shadowTexelSize = 0;
};

}  // namespace engine::gl
