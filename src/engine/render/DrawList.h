#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// Unlit, two-sided, transparent triangles in painting order: the interface, text, sprites, particles and lines.
/// Positions are screen pixels in the list drawn over the scene, and world units in a camera's.
class DrawList {
public:
    /// Reads a texture's alpha as a distance field: what lies above `level` is filled, with an edge one pixel soft.
    struct Contour {
        float level = 0;
        float slope = 0;  ///< The alpha's rise over one unit of `uv`; 0 for an ordinary picture.
    };

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> colour;  ///< Premultiplied; an alpha of 0 adds light, so blends share a batch.
        Contour contour;
    };

    struct Corner {
        Vec3 position;
        Vec2 uv;
        Colour colour;
    };

    /// A run of indices that can be drawn in one call.
    struct Batch {
        const Texture* texture;
        std::optional<Rect> clip;
        bool depthTest;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// Limits what is added next to a rectangle of the screen.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    /// Whether what is added next is hidden by nearer solids. On at first; it means nothing over the scene.
    void SetDepthTest(bool depthTest) { _depthTest = depthTest; }

    /// A null texture is plain white, and joins whichever batch is open.
    void AddTriangles(const Texture* texture, std::span<const Corner> corners, std::span<const std::uint32_t> indices,
                      Blend blend = Blend::Normal);

    /// `corners` run lower left, upper left, upper right, lower right.
    void AddQuad(const TextureRegion& region, const std::array<Vec3, 4>& corners, Colour colour,
                 Blend blend = Blend::Normal);

    /// A rectangle in the xy plane of `matrix`.
    void AddRect(const TextureRegion& region, const Mat4& matrix, const Rect& rect, Colour colour,
                 Blend blend = Blend::Normal);

    /// The same rectangle, filled only within a contour of its texture. It shares a batch with ordinary pictures.
    void AddContour(const TextureRegion& region, const Mat4& matrix, const Rect& rect, Colour colour, Contour contour);

    void Clear();

    /// The `uv` of vertices added without a texture. The renderer takes white for them instead of sampling.
    static inline const Vec2 NoTexture{-1e6f, -1e6f};

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Batch& BatchFor(const Texture* texture);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
    bool _depthTest = true;
};

}  // namespace engine
