/*
 * Gathers triangles in a widget's local plane, cuts them along straight lines, and sends the rest
 * to a draw list. The order is Begin, then corners and triangles, then cuts, then Draw. Cuts work
 * on what has been added so far, and blend colour and uv along with position, so a picture is
 * trimmed rather than squeezed.
 */
#include "engine/ui/FlatMesh.h"

#include <utility>

#include "engine/core/Launch.h"
#include "engine/ui/Paint.h"

namespace engine {

// There is one mesh per launch, so a widget must finish drawing before the next one begins.
// Clearing the vectors keeps their memory for reuse.
FlatMesh& FlatMesh::Begin() {
    FlatMesh& mesh = PerLaunch<FlatMesh>();
    mesh._corners.clear();
    mesh._indices.clear();
    return mesh;
}

std::uint32_t FlatMesh::AddCorner(Vec2 position, Colour colour, Vec2 uv) {
    _corners.push_back({{position, 0}, uv, colour});
    return static_cast<std::uint32_t>(_corners.size() - 1);
}

void FlatMesh::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    for (const std::uint32_t index : {first, second, third}) _indices.push_back(index);
}

void FlatMesh::AddQuad(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
    AddTriangle(first, second, third);
    AddTriangle(first, third, fourth);
}

void FlatMesh::KeepSector(Vec2 centre, float degrees, float feather) {
    // The direction in which the sweep moves when it is that far through.
    const auto onward = [degrees](float share) {
        const float angle = glm::radians(degrees) * share;
        return Vec2(std::cos(angle), -std::sin(angle)) * glm::sign(degrees);
    };
    // Two straight cuts can leave half a turn at most, so the sector is made of two halves.
    FlatMesh secondHalf = *this;
    // The halves share this middle line, so it is cut hard; only the outer edges get a fringe. For
    // 90 degrees the first half keeps x >= 0 and y >= x, the second y <= x and y >= 0, measured
    // from the centre.
    KeepSide(centre, -onward(0.5f));
    KeepSideSoftly(centre, onward(0), feather);
    secondHalf.KeepSide(centre, onward(0.5f));
    secondHalf.KeepSideSoftly(centre, -onward(1), feather);
    Append(secondHalf);
}

void FlatMesh::KeepSide(Vec2 point, Vec2 normal) {
    const FlatMesh whole = std::exchange(*this, {});
    // Each triangle is cut by itself, walking its edges and keeping the corners inside plus a new
    // one wherever an edge crosses the line. Corners are no longer shared between triangles
    // afterwards.
    for (std::size_t triangle = 0; triangle < whole._indices.size(); triangle += 3) {
        const auto first = static_cast<std::uint32_t>(_corners.size());
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const DrawList::Corner& from = whole._corners[whole._indices[triangle + edge]];
            const DrawList::Corner& to = whole._corners[whole._indices[triangle + (edge + 1) % 3]];
            const float fromDepth = glm::dot(Vec2(from.position) - point, normal);
            const float toDepth = glm::dot(Vec2(to.position) - point, normal);
            if (fromDepth >= 0) _corners.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            // Depths of 3 and -1 cross at 3 / 4 of the way. The divisor cannot be zero, as just
            // one of the two is negative.
            const float t = fromDepth / (fromDepth - toDepth);
            AddCorner(Lerp(from.position, to.position, t), Lerp(from.colour, to.colour, t), Lerp(from.uv, to.uv, t));
        }
        // What is left has up to four corners and is convex, so a fan from its first corner covers
        // it. A triangle wholly outside adds nothing.
        for (std::uint32_t next = first + 2; next < _corners.size(); ++next) AddTriangle(first, next - 1, next);
    }
}

void FlatMesh::KeepSideSoftly(Vec2 point, Vec2 normal, float feather) {
    FlatMesh fringe = *this;
    KeepSide(point, normal);
    fringe.KeepSide(point, -normal);
    // The fringe is the strip from the line to `feather` beyond it. Alpha falls from full at the
    // line to 0 at the far side: with a feather of 2, a corner 0.5 beyond keeps 0.75.
    fringe.KeepSide(point - normal * feather, normal);
    for (DrawList::Corner& corner : fringe._corners) {
        corner.colour.a *= Clamp01(1 + glm::dot(Vec2(corner.position) - point, normal) / feather);
    }
    Append(fringe);
}

void FlatMesh::Append(const FlatMesh& other) {
    const auto first = static_cast<std::uint32_t>(_corners.size());
    _corners.insert(_corners.end(), other._corners.begin(), other._corners.end());
    // The other mesh counts from 0, so its indices move up by the corners already here.
    for (const std::uint32_t index : other._indices) _indices.push_back(first + index);
}

void FlatMesh::Draw(const Texture* texture, const Paint& paint, DrawList& list) {
    for (DrawList::Corner& corner : _corners) {
        // Corners are changed in place, so drawing twice would apply the matrix and the tint
        // twice.
        corner.position = paint.matrix * Vec4(corner.position, 1);
        corner.colour = corner.colour * paint.tint;
    }
    list.AddTriangles(texture, _corners, _indices);
}

}  // namespace engine
