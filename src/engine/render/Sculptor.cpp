/*
 * Builds solids as rings of vertices and joins them into triangles, which it appends to the
 * geometry it was given. Each vertex carries a position for unrounded edges, an inset that is
 * scaled by the rounding and added to it, and a normal. `Revolve` and `Extrude` lay out rings from
 * section points and hand them to `Loft`, which relies on each ring being stored directly after
 * the one it joins. Everything ends in `Triangle`, which settles the winding, so callers need not
 * care about the order of corners.
 */
#include "engine/render/Sculptor.h"

namespace engine {
namespace {

using Vertex = Geometry::Vertex;

// The edge turned a quarter clockwise, which points outward when the outline runs
// counterclockwise: from (0, 0) to (1, 0) it gives (0, -1). The two points must differ, or there
// is no direction to normalise.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

struct Bend {
    Vec2 before;  ///< The normal of the edge that arrives.
    Vec2 after;
    Vec2 mitre;
    float turn;  ///< Radians; negative in a notch.
};

// The mitre is the offset that moves both edges out by 1. At a square corner with normals (0, -1)
// and (1, 0) the cosine is 0 and the mitre (1, -1); on a straight run it is the normal itself. As
// a spike closes, `1 + cosine` nears 0, and the lower bound keeps the division finite.
Bend BendAt(const Outline& outline, std::size_t index) {
    constexpr float Sharpest = 0.15f;  // Limits how far the mitre of a spike runs.
    const Vec2 before = OutwardNormal(outline[(index + outline.size() - 1) % outline.size()], outline[index]);
    const Vec2 after = OutwardNormal(outline[index], outline[(index + 1) % outline.size()]);
    const float cosine = glm::dot(before, after);
    return {before, after, (before + after) / std::max(1 + cosine, Sharpest),
            std::atan2(before.x * after.y - before.y * after.x, cosine)};
}

Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

// Turns a [radius, height] point round the y axis. 0 degrees is +z and 90 degrees is +x.
Vertex Swung(const SectionPoint& point, float degrees) {
    const float radians = glm::radians(degrees);
    const auto swing = [&](Vec2 flat) { return Vec3(flat.x * std::sin(radians), flat.y, flat.x * std::cos(radians)); };
    return {swing(point.position), swing(point.inset), swing(point.normal)};
}

Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// A vertex of an extrusion's rim at the end `side` (-1 or 1), `rise` of the way from the wall round to the cap.
Vertex OnRim(const SectionPoint& point, float side, float rise) {
    // At `rise` 0 the normal cancels the inset on a straight wall, so the vertex stays on the
    // outline, a rounding's length short of the end. At `rise` 1 it lies at full height, pulled in
    // by the mitre, and faces along the axis.
    const float out = std::sin((1 - rise) * Pi / 2);
    const float up = std::sin(rise * Pi / 2);
    return {Raised(point.position, side), Raised(point.inset + point.normal * out, side * (up - 1)),
            Raised(point.normal * out, side * up)};
}

}  // namespace

std::vector<SectionPoint> Corners(const Outline& outline, int steps, float crease) {
    std::vector<SectionPoint> points;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Bend bend = BendAt(outline, index);
        const auto add = [&](Vec2 normal) { points.push_back({outline[index], -bend.mitre, normal}); };
        const float degrees = glm::degrees(bend.turn);
        // A gentle corner gets one vertex whose normal lies halfway between its edges, so shading
        // runs on across it.
        if (std::abs(degrees) < crease) {
            add(Turned(bend.before, bend.turn / 2));
            continue;
        }
        // With 4 steps a right angle gives a fan of 4 and so 5 points. A notch turns by a negative
        // angle and, like 0 steps, falls back to 1, which leaves two points with the two edge
        // normals: a hard corner.
        const int fan = std::max(1, static_cast<int>(std::lround(steps * degrees / 90)));
        for (int step = 0; step < fan; ++step) add(Turned(bend.before, bend.turn * step / fan));
        add(bend.after);
    }
    return points;
}

void Sculptor::Revolve(std::span<const SectionPoint> line, int segments, float arc) {
    const bool closed = arc >= 360;
    // Scales the count to the arc, rounding up: 32 segments over 90 degrees become 8, with 9
    // vertices to a ring. A full circle leaves out the last vertex, because joining wraps round to
    // the first.
    segments = static_cast<int>(std::ceil(segments * arc / 360));
    std::vector<Ring> rings;
    for (const SectionPoint& point : line) {
        Ring& ring = rings.emplace_back();
        for (int step = 0; step < segments + (closed ? 0 : 1); ++step) {
            ring.push_back(Swung(point, arc * step / segments - arc / 2));
        }
    }
    Loft(rings, closed);
}

void Sculptor::CapEnds(std::span<const SectionPoint> loop, float arc) {
    for (const float side : {-1.0f, 1.0f}) {
        Ring ring;
        for (const SectionPoint& point : loop) {
            ring.push_back(Swung(point, side * arc / 2));
            // The end's normal lies a quarter turn beyond the arc. For 180 degrees the end at 90
            // gets a normal at 180, which is -z, away from the solid.
            ring.back().normal = Swung({.normal = {1, 0}}, side * (arc / 2 + 90)).normal;
        }
        const int first = Add(ring);
        // A fan from the first vertex, which covers the loop properly only while it is convex.
        for (int index = 2; index < std::ssize(ring); ++index) Triangle(first, first + index - 1, first + index);
    }
}

void Sculptor::Extrude(const Outline& outline, int steps, float crease) {
    const auto onRim = [steps](const SectionPoint& point, float side, float rise) {
        Vertex vertex = OnRim(point, side, rise);
        // Without steps there is no bevel to bridge wall and cap. Keeping the insets would draw
        // the cap in and open a gap.
        if (steps == 0) vertex.inset = {};
        return vertex;
    };

    const std::vector<SectionPoint> section = Corners(outline, steps, crease);
    std::vector<Ring> rings;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // The lower end runs from cap to wall and the upper from wall to cap, so the rings
            // follow the surface upwards. With 2 steps the rises are 1, 0.5, 0, 0, 0.5, 1.
            const float rise = static_cast<float>(side < 0 ? steps - step : step) / std::max(steps, 1);
            Ring& ring = rings.emplace_back();
            for (const SectionPoint& point : section) ring.push_back(onRim(point, side, rise));
        }
    }
    Loft(rings, true);

    // No corner turns by 360 degrees, so this crease yields one vertex for each outline point, and
    // the indices of the triangles fit the cap.
    const std::vector<SectionPoint> capCorners = Corners(outline, 0, 360);
    const auto triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        Ring cap;
        for (const SectionPoint& point : capCorners) cap.push_back(onRim(point, side, 1));
        const int first = Add(cap);
        for (const auto& [a, b, c] : triangles) Triangle(first + a, first + b, first + c);
    }
}

void Sculptor::Facet(const std::array<Vec3, 3>& corners, Vec3 inside) {
    const auto& [a, b, c] = corners;
    Vec3 normal = Normalised(glm::cross(b - a, c - a));
    if (glm::dot(normal, a - inside) < 0) normal = -normal;
    const int first = Add({{a, {}, normal}, {b, {}, normal}, {c, {}, normal}});
    Triangle(first, first + 1, first + 2);
}

void Sculptor::Loft(const std::vector<Ring>& rings, bool closed) {
    // The first ring has nothing before it to join.
    Add(rings.front());
    for (std::size_t index = 1; index < rings.size(); ++index) {
        const Ring& from = rings[index - 1];
        const Ring& to = rings[index];
        // The axis spans 2 units, so a run from -1 to 1 with 8 slices gets 8 cuts and 7 rings
        // between. Height is read at the first vertex alone. Runs of equal height get no cuts.
        const int cuts = static_cast<int>(std::abs(to[0].position.y - from[0].position.y) / 2 * _slices);
        for (int cut = 1; cut < cuts; ++cut) {
            const float t = static_cast<float>(cut) / cuts;
            Ring between(to.size());
            std::ranges::transform(from, to, between.begin(), [t](const Vertex& a, const Vertex& b) {
                return Vertex{Lerp(a.position, b.position, t), Lerp(a.inset, b.inset, t), Lerp(a.normal, b.normal, t)};
            });
            Join(between, closed);
        }
        Join(to, closed);
    }
}

void Sculptor::Join(const Ring& ring, bool closed) {
    const int count = static_cast<int>(ring.size());
    const int upper = Add(ring);
    // Holds only if the previous ring has as many vertices and nothing was added since.
    const int lower = upper - count;
    for (int column = 0; column < count - (closed ? 0 : 1); ++column) {
        const int next = (column + 1) % count;
        Triangle(lower + column, upper + column, upper + next);
        Triangle(lower + column, upper + next, lower + next);
    }
}

int Sculptor::Add(const Ring& ring) {
    const auto first = static_cast<int>(_geometry.vertices.size());
    _geometry.vertices.insert(_geometry.vertices.end(), ring.begin(), ring.end());
    return first;
}

void Sculptor::Triangle(int a, int b, int c) {
    constexpr float SampleRounding = 0.05f;
    constexpr float LeastArea = 1e-7f;
    const std::vector<Vertex>& all = _geometry.vertices;
    // Along a rim the positions coincide and only the insets differ, so a bevel's triangles would
    // look empty without some rounding. A small sample of it shows their true area and facing.
    const auto place = [&](int index) { return all[index].position + all[index].inset * SampleRounding; };
    const Vec3 facing = glm::cross(place(b) - place(a), place(c) - place(a));
    if (glm::length(facing) < LeastArea) return;
    if (glm::dot(facing, all[a].normal + all[b].normal + all[c].normal) < 0) std::swap(b, c);
    for (const int index : {a, b, c}) _geometry.indices.push_back(index);
}

}  // namespace engine
