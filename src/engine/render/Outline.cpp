/*
 * Checks, reshapes and triangulates flat polygons. Most of it rests on `Turn`, whose sign tells
 * left from right: it gives the area, finds crossing edges and recognises the ears that
 * `Triangulate` cuts off. `Triangulate` needs points that run anticlockwise, the order that
 * `Tidied` brings about.
 */
#include "engine/render/Outline.h"

#include <numeric>

namespace engine {
namespace {

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and points in a line
    // give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    constexpr float Noise = 1e-10f;
    // The ends of each edge must lie on opposite sides of the other. Edges that merely touch give
    // a product of 0 and do not count.
    return Turn(a, b, c) * Turn(a, b, d) < -Noise && Turn(c, d, a) * Turn(c, d, b) < -Noise;
}

Outline CutCorners(const Outline& outline, bool closed) {
    Outline cut;
    if (!closed) cut.push_back(outline.front());
    // An open line has one edge fewer, as nothing joins its last point to its first.
    for (std::size_t index = 0; index < outline.size() - (closed ? 0 : 1); ++index) {
        for (const float t : {0.25f, 0.75f}) {
            // An edge between two equal points yields that point twice again, which is how a
            // doubled point stays a corner.
            cut.push_back(Lerp(outline[index], outline[(index + 1) % outline.size()], t));
        }
    }
    if (!closed) cut.push_back(outline.back());
    return cut;
}

/// Whether the triangle can be cut off the polygon of the `remaining` points.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, const std::array<int, 3>& corners) {
    const Vec2 a = outline[corners[0]];
    const Vec2 b = outline[corners[1]];
    const Vec2 c = outline[corners[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vec2 point = outline[index];
               // Compared by place and not by index, so that another point at the same spot as a
               // corner does not block the ear.
               if (point == a || point == b || point == c) return false;
               return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
           });
}

}  // namespace

float SignedArea(const Outline& outline) {
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        // A fan from the first point. Where the outline is hollow, triangles turn the other way
        // and take their surplus off again.
        area += Turn(outline[0], outline[index - 1], outline[index]) / 2;
    }
    return area;
}

bool IsSimplePolygon(const Outline& outline) {
    for (std::size_t first = 0; first < outline.size(); ++first) {
        // Starting two on skips the next edge, which shares a point, and ensures that `first + 1`
        // exists.
        for (std::size_t second = first + 2; second < outline.size(); ++second) {
            const Vec2 end = outline[(second + 1) % outline.size()];
            if (Cross(outline[first], outline[first + 1], outline[second], end)) return false;
        }
    }
    return SignedArea(outline) != 0;
}

Outline ClosedOnAxis(Outline profile) {
    if (profile.empty()) return profile;
    profile.insert(profile.begin(), Vec2(0, profile.front().y));
    profile.push_back(Vec2(0, profile.back().y));
    return profile;
}

Outline Stretched(Outline outline) {
    Rect bounds{outline.front(), outline.front()};
    for (const Vec2& point : outline) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    // Needs some extent along both axes, as it divides by it. Within bounds from 2 to 6, a 5
    // becomes 0.5.
    for (Vec2& point : outline) point = (point - bounds.min) / bounds.Size() * 2.0f - 1.0f;
    return outline;
}

Outline Curved(const Outline& outline, bool closed) {
    // Each pass doubles the points of a closed outline, so a square ends with 16.
    return CutCorners(CutCorners(outline, closed), closed);
}

Outline Tidied(Outline outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    // Removes only neighbours that are equal; the last and first points are neighbours too, and
    // are compared next.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back()) outline.pop_back();
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Going on round the polygon after each cut, instead of starting again, avoids a fan of slivers.
    for (std::size_t place = 0, misses = 0; remaining.size() >= 3 && misses < remaining.size(); ++place) {
        const auto at = [&](std::size_t step) { return remaining.begin() + (place + step) % remaining.size(); };
        place %= remaining.size();
        const std::array corners{*at(0), *at(1), *at(2)};
        if (IsEar(outline, remaining, corners)) {
            triangles.push_back(corners);
            // Cuts off the middle corner. A polygon of n points that is fully covered takes n - 2
            // triangles.
            remaining.erase(at(1));
            misses = 0;
        } else {
            // A whole round without an ear ends the loop, leaving the triangles found so far.
            ++misses;
        }
    }
    return triangles;
}

}  // namespace engine
