/*
 * Collects triangles into shared vertex and index arrays, cut into batches that keep the painting
 * order. Quads, rectangles and contours all pass through `AddTriangles`, which asks `BatchFor`
 * whether the last batch can go on. The clip and depth test set beforehand apply to what is added
 * until they change or `Clear` resets them.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Red at half alpha becomes 128, 0, 0, 128 in a normal blend and 128, 0, 0, 0 in an additive one.
std::array<std::uint8_t, 4> Premultiplied(Colour colour, Blend blend) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    const float alpha = Clamp01(colour.a);
    return {byte(colour.r * alpha), byte(colour.g * alpha), byte(colour.b * alpha),
            byte(blend == Blend::Additive ? 0 : alpha)};
}

}  // namespace

void DrawList::AddTriangles(const Texture* texture, std::span<const Corner> corners,
                            std::span<const std::uint32_t> indices, Blend blend) {
    if (indices.empty()) return;
    // This has to come before the indices are added, because a new batch starts at the current end
    // of `_indices`.
    BatchFor(texture).indexCount += static_cast<std::uint32_t>(indices.size());
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Callers count corners from 0. With 4 vertices already stored, 0, 2, 3 becomes 4, 6, 7.
    for (const std::uint32_t index : indices) _indices.push_back(first + index);
    for (const Corner& corner : corners) {
        _vertices.push_back({corner.position, texture ? corner.uv : NoTexture, Premultiplied(corner.colour, blend)});
    }
}

void DrawList::AddQuad(const TextureRegion& region, const std::array<Vec3, 4>& corners, Colour colour, Blend blend) {
    static constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    const std::array<Corner, 4> quad{{{corners[0], {region.topLeft.x, region.bottomRight.y}, colour},
                                      {corners[1], region.topLeft, colour},
                                      {corners[2], {region.bottomRight.x, region.topLeft.y}, colour},
                                      {corners[3], region.bottomRight, colour}}};
    AddTriangles(region.texture, quad, indices, blend);
}

void DrawList::AddRect(const TextureRegion& region, const Mat4& matrix, const Rect& rect, Colour colour, Blend blend) {
    const auto at = [&](float x, float y) { return Vec3(matrix * Vec4(x, y, 0, 1)); };
    AddQuad(region,
            {at(rect.min.x, rect.min.y), at(rect.min.x, rect.max.y), at(rect.max.x, rect.max.y),
             at(rect.max.x, rect.min.y)},
            colour, blend);
}

void DrawList::AddContour(const TextureRegion& region, const Mat4& matrix, const Rect& rect, Colour colour,
                          Contour contour) {
    AddRect(region, matrix, rect, colour);
    // Relies on `AddRect` having just added exactly four vertices.
    for (Vertex& vertex : std::span(_vertices).last(4)) vertex.contour = contour;
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
    _depthTest = true;
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
    if (!_batches.empty()) {
        // Only the last batch may grow; joining an earlier one would paint out of order.
        Batch& open = _batches.back();
        if (open.clip == _clip && open.depthTest == _depthTest &&
            (!texture || !open.texture || open.texture == texture)) {
            // A batch begun in plain white takes on the first texture that joins it.
            if (texture) open.texture = texture;
            return open;
        }
    }
    return _batches.emplace_back(Batch{texture, _clip, _depthTest, static_cast<std::uint32_t>(_indices.size()), 0});
}

}  // namespace engine
