/*
 * Describes and builds a ribbon: each point gets a row of six corners across the band, and
 * neighbouring rows are joined by triangles. The rows face the viewpoint, so the mesh is built
 * anew at each call.
 */
#include "engine/effects/Ribbon.h"

#include "engine/content/Fields.h"

namespace engine {

void Ribbon::Describe(Fields& fields) {
    fields.Add("width", width);
    fields.Check("width", width > 0, "must be above 0");
    fields.Add("colour", colour);
    fields.Add("core", core);
    fields.Add("additive", additive);
}

void Ribbon::Draw(std::span<const Vec3> points, const Viewpoint& viewpoint, DrawList& list) const {
    const Colour edge = colour.WithAlpha(0);
    const Colour middle = core.value_or(colour);
    // The cross-section, by fractions of the width.
    const std::array<std::pair<float, Colour>, 6> section{
        {{-0.5f, edge}, {-0.26f, colour}, {-0.08f, middle}, {0.08f, middle}, {0.26f, colour}, {0.5f, edge}}};
    const auto row = static_cast<std::uint32_t>(section.size());

    std::vector<DrawList::Corner> corners;
    std::vector<std::uint32_t> indices;
    for (std::size_t index = 0; index < points.size(); ++index) {
        // The direction runs from the previous point to the next, which mitres the bends; at
        // either end the point itself stands in for its missing neighbour.
        const Vec3 direction = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
        const Vec3 across = Across(points[index], direction, viewpoint) * width;
        for (const auto& [offset, shade] : section) {
            const auto at = static_cast<std::uint32_t>(corners.size());
            corners.push_back({points[index] + across * offset, {}, shade});
            // The first row has nothing behind it, and the first corner of a row nothing beside
            // it. Corner 7, the second of the second row, adds the triangles 7, 6, 0 and 7, 0, 1.
            if (index == 0 || at % row == 0) continue;
            indices.insert(indices.end(), {at, at - 1, at - row - 1, at, at - row - 1, at - row});
        }
    }
    list.AddTriangles(nullptr, corners, indices, Blending());
}

}  // namespace engine
