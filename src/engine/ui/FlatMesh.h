#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct Paint;

/// Triangles in a widget's own plane, on their way into a draw list.
class FlatMesh {
public:
    /// The one that all widgets build in, emptied.
    static FlatMesh& Begin();

    /// Returns its index.
    std::uint32_t AddCorner(Vec2 position, Colour colour, Vec2 uv = {});
    void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    void AddQuad(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth);

    /// Keeps the sector that starts straight up from `centre` and turns `degrees` clockwise (anticlockwise if
    /// negative). Its edges fade out over `feather` beyond it, so that sectors side by side show no seam.
    void KeepSector(Vec2 centre, float degrees, float feather);

    /// Keeps what lies on the side of a line through `point` that `normal` points to.
    void KeepSide(Vec2 point, Vec2 normal);

    /// Uses the mesh up.
    void Draw(const Texture* texture, const Paint& paint, DrawList& list);

private:
    void KeepSideSoftly(Vec2 point, Vec2 normal, float feather);
    void Append(const FlatMesh& other);

    std::vector<DrawList::Corner> _corners;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
