/*
 * Builds the triangles of each kind of shape and shares them between all shapes with an equal key.
 * `Of` finds or makes the form, `Detail` picks one of the segment counts from `LevelsOf`, and
 * `Sculpt` makes that geometry when it is first needed. Most kinds are an outline to extrude or a
 * line to revolve, while rocks, crystals and planes are put together from single facets. `Pliable`
 * bypasses the stored levels.
 */
#include "engine/render/Form.h"

#include <map>

#include "engine/core/Launch.h"
#include "engine/render/Sculptor.h"

namespace engine {
namespace {

using Line = std::vector<SectionPoint>;

/// Outlines and profiles are shaded as curves where they turn by fewer degrees than this.
constexpr float Crease = 40;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Directions between two latitudes, about as far apart as `segments` would be round a circle.
std::vector<Vec2> Meridian(float from, float to, int segments) {
    // From -90 to 90 with 12 segments this gives 6 steps, so 7 directions 30 degrees apart. A
    // short stretch still gets both its ends.
    const int steps = std::max(1, static_cast<int>(std::lround((to - from) / 360 * segments)));
    std::vector<Vec2> directions;
    for (int step = 0; step <= steps; ++step) {
        const float latitude = Lerp(from, to, static_cast<float>(step) / steps);
        // The cosine of 90 degrees is not exactly 0 in floating point, and the tips must lie on
        // the axis.
        directions.push_back(std::abs(latitude) == 90 ? Vec2(0, latitude / 90) : Direction(latitude));
    }
    return directions;
}

/// With a flat side facing forward.
Outline Polygon(int sides) {
    Outline outline;
    // The half step puts corners evenly on both sides of 90 degrees: four sides have theirs at
    // 135, 225, 315 and 45.
    for (int side = 0; side < sides; ++side) outline.push_back(Direction(90 + 360 * (side + 0.5f) / sides));
    return outline;
}

// The outlines run anticlockwise, each in units of its own; `Sculpt` passes them through
// `Stretched` before extruding.
Outline OutlineOf(const Shape& shape) {
    switch (shape.kind) {
        case ShapeKind::Wedge:
            return {{-1, 0}, {1, 0}, {0, 1}};
        case ShapeKind::Arrow:
            return {{-1, 0}, {1, 0}, {1, 3}, {2.4f, 3}, {0, 6}, {-2.4f, 3}, {-1, 3}};
        case ShapeKind::Blade:
            return {{-0.8f, 0}, {0.8f, 0}, {1, 6}, {0, 8}, {-1, 6}};
        case ShapeKind::Star: {
            Outline outline;
            for (int point = 0; point < 10; ++point) {
                // Tips at radius 1 alternate with notches at 0.52, starting with a tip at the top.
                outline.push_back(Direction(90 + 36.0f * point) * (point % 2 ? 0.52f : 1.0f));
            }
            return outline;
        }
        default:
            return shape.smooth ? Curved(shape.outline, true) : shape.outline;
    }
}

Line SphereLine(int segments) {
    Line line;
    for (const Vec2& out : Meridian(-90, 90, segments)) line.push_back({out, {}, out});
    return line;
}

Line HemisphereLine(int segments) {
    // The flat base comes first. Its rim point returns as the dome's first point with an outward
    // normal, which keeps the edge sharp.
    Line line{{{0, -1}, {}, {0, -1}}, {{1, -1}, {}, {0, -1}}};
    // Doubling the height makes the dome span -1 to 1. Normals scale the opposite way, so their
    // upward part is halved.
    for (const Vec2& out : Meridian(0, 90, segments)) line.push_back({{out.x, 2 * out.y - 1}, {}, {out.x, out.y / 2}});
    return line;
}

// Place and inset add up to a point on the unit sphere: at latitude 0 the lower half has (1, -1)
// and (0, 1). Latitude 0 appears in both halves with different places, so the straight wall lies
// between those two points.
Line CapsuleLine(int segments) {
    Line line;
    for (const Vec2& out : Meridian(-90, 0, segments)) line.push_back({{out.x, -1}, {0, out.y + 1}, out});
    for (const Vec2& out : Meridian(0, 90, segments)) line.push_back({{out.x, 1}, {0, out.y - 1}, out});
    return line;
}

Line TorusLine(int segments) {
    Line line;
    for (const Vec2& out : Meridian(0, 360, std::min(segments / 2, 14)))
        line.push_back({{1, 0}, out - Vec2(1, 0), out});
    // The sine of 360 degrees is not exactly 0 either, so the last point is copied from the first
    // to close the tube without a gap.
    line.back() = line.front();
    return line;
}

Line LatheLine(const Shape& shape) {
    Outline outline = Stretched(ClosedOnAxis(shape.smooth ? Curved(shape.profile, false) : shape.profile));
    // Moves the range from -1 to 1 onto 0 to 1, so that the left edge becomes the axis of the
    // turn.
    for (Vec2& point : outline) point.x = (point.x + 1) / 2;
    Line line = Corners(Tidied(outline), 0, Crease);
    for (SectionPoint& point : line) point.inset = {};
    // Repeating the first point closes the loop, as in `TorusLine`.
    line.push_back(line.front());
    return line;
}

/// Joins rings of equally many points with flat triangles, and closes the ends in the two tips.
void Facets(Sculptor& sculptor, Vec3 bottom, const std::vector<std::vector<Vec3>>& rings, Vec3 top) {
    const std::size_t count = rings.front().size();
    for (std::size_t index = 0; index < count; ++index) {
        // Wraps round, so the last point of a ring joins the first.
        const std::size_t next = (index + 1) % count;
        sculptor.Facet({bottom, rings.front()[index], rings.front()[next]});
        sculptor.Facet({top, rings.back()[index], rings.back()[next]});
        // Each gap between two rings takes two triangles per side. Three rings of six points make
        // 36 facets, tips included.
        for (std::size_t ring = 1; ring < rings.size(); ++ring) {
            sculptor.Facet({rings[ring - 1][index], rings[ring - 1][next], rings[ring][index]});
            sculptor.Facet({rings[ring - 1][next], rings[ring][next], rings[ring][index]});
        }
    }
}

void SculptRock(Sculptor& sculptor, int variant) {
    constexpr int Sides = 6;
    // Irregular, but drawn from no random generator: drawing must not change a run.
    int draws = 100 * variant;
    const auto wobble = [&](float amount) {
        ++draws;
        // The remainder runs from 0 to 100, which maps to -1 to 1. A count of 1 leaves 37 and
        // gives -0.26 times `amount`.
        return amount * (static_cast<float>(draws * draws * 37 % 101) / 50 - 1);
    };
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& level : {Vec2(0.8f, -1), Vec2(0.92f, -0.1f), Vec2(0.62f, 0.78f)}) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < Sides; ++side) {
            // The ring is already in `rings`, so each one is turned half a side further than the
            // one below. A wobble of 0.26 of a side is too small for neighbours to change places.
            const Vec2 out = Direction(360 * (side + 0.5f * rings.size() + wobble(0.26f)) / Sides);
            const Vec2 place = out * (level.x + wobble(0.1f));
            // The lowest ring stays level with the bottom tip, which gives a flat base. The
            // highest reaches at most 0.98, below the top tip.
            ring.emplace_back(place.x, level.y + wobble(level.y > -1 ? 0.2f : 0), place.y);
        }
    }
    Facets(sculptor, -Axis::Up, rings, Axis::Up);
}

void SculptCrystal(Sculptor& sculptor) {
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& level : {Vec2(0.72f, -0.72f), Vec2(1, 0.3f)}) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& out : Polygon(6)) ring.emplace_back(out.x * level.x, level.y, out.y * level.x);
    }
    Facets(sculptor, -Axis::Up, rings, Axis::Up);
}

void SculptPlane(Sculptor& sculptor) {
    sculptor.Facet({{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}}, -Axis::Up);
    sculptor.Facet({{{-1, 0, -1}, {1, 0, 1}, {1, 0, -1}}}, -Axis::Up);
}

/// Turns an extrusion so that its outline stands in the xy plane.
void StandUp(Geometry& geometry) {
    // A quarter turn about the x axis: (0, 0, 1) becomes (0, 1, 0). Insets and normals have to
    // turn with the positions, or shape and shading would come apart.
    for (Geometry::Vertex& vertex : geometry.vertices) {
        for (Vec3* vector : {&vertex.position, &vertex.inset, &vertex.normal}) {
            *vector = {vector->x, vector->z, -vector->y};
        }
    }
}

std::unique_ptr<Geometry> Sculpt(const Shape& shape, int segments, int slices) {
    auto geometry = std::make_unique<Geometry>();
    Sculptor sculptor(*geometry, slices);
    // The lowest level, 4, gives 0 steps and 20 gives 4. A count below 4 would make this negative.
    const int edgeSteps = segments / 4 - 1;
    switch (shape.kind) {
        case ShapeKind::None:
            break;
        case ShapeKind::Box:
            sculptor.Extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, edgeSteps, 0);
            break;
        case ShapeKind::Sphere:
            sculptor.Revolve(SphereLine(segments), segments);
            break;
        case ShapeKind::Hemisphere:
            sculptor.Revolve(HemisphereLine(segments), segments);
            break;
        case ShapeKind::Capsule:
            sculptor.Revolve(CapsuleLine(segments), segments);
            break;
        case ShapeKind::Cylinder:
        case ShapeKind::Cone:
            // A given number of sides fixes the polygon, and a crease of 0 keeps its sides flat.
            // Without one, the segments make a circle, and 360 lets every corner be shaded as a
            // curve.
            sculptor.Extrude(Polygon(shape.sides ? shape.sides : segments), std::min(segments / 9, 4),
                             shape.sides ? 0 : 360);
            break;
        case ShapeKind::Torus:
            sculptor.Revolve(TorusLine(segments), segments, shape.arc);
            // A partial ring leaves its tube open at both ends.
            if (shape.arc < 360) sculptor.CapEnds(TorusLine(segments), shape.arc);
            break;
        case ShapeKind::Disc:
            sculptor.Revolve(Line{{{1, 0}, {-1, 0}, {0, 1}}, {{1, 0}, {}, {0, 1}}}, segments, shape.arc);
            break;
        case ShapeKind::Plane:
            SculptPlane(sculptor);
            break;
        case ShapeKind::Prism:
        case ShapeKind::Wedge:
        case ShapeKind::Star:
        case ShapeKind::Arrow:
        case ShapeKind::Blade:
            sculptor.Extrude(Tidied(Stretched(OutlineOf(shape))), edgeSteps, Crease);
            StandUp(*geometry);
            break;
        case ShapeKind::Lathe:
            sculptor.Revolve(LatheLine(shape), segments);
            break;
        case ShapeKind::Rock:
            SculptRock(sculptor, shape.variant);
            break;
        case ShapeKind::Crystal:
            SculptCrystal(sculptor);
            break;
    }
    return geometry;
}

/// Every level in view is a draw call, so the shapes that crowds are made of have many, and the others few.
std::vector<int> LevelsOf(const Shape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return {4, 8, 12, 20};
        case ShapeKind::Sphere:
            return {6, 8, 10, 12, 16, 20, 28, 48};
        case ShapeKind::Capsule:
            return {5, 8, 12, 16, 24, 36};
        case ShapeKind::Cylinder:
        case ShapeKind::Cone:
            // With fixed sides the segments no longer change the polygon, so one level will do; 18
            // still gives two edge steps.
            return shape.sides ? std::vector{18} : std::vector{6, 10, 14, 18, 32, 96};
        case ShapeKind::Hemisphere:
            return {8, 12, 20, 40};
        case ShapeKind::Torus:
            return {10, 14, 24, 64};
        case ShapeKind::Disc:
            return {16, 32, 96};
        case ShapeKind::Lathe:
            return {12, 32};
        case ShapeKind::None:
        case ShapeKind::Plane:
        case ShapeKind::Rock:
        case ShapeKind::Crystal:
            // These are built without looking at the segments, so more levels would only repeat
            // the same triangles.
            return {4};
        default:
            return {4, 12};
    }
}

/// Equal for shapes that have the same triangles.
std::vector<float> KeyOf(const Shape& shape) {
    // `Sculpt` makes cones and cylinders alike, so they share a form. Whatever else changes the
    // triangles has to be in the key, or a shape would be given another's geometry.
    const ShapeKind kind = shape.kind == ShapeKind::Cone ? ShapeKind::Cylinder : shape.kind;
    std::vector<float> key{shape.arc};
    for (const int choice : {static_cast<int>(kind), shape.sides, shape.variant, static_cast<int>(shape.smooth)}) {
        key.push_back(static_cast<float>(choice));
    }
    for (const Vec2& point : kind == ShapeKind::Lathe ? shape.profile : shape.outline) {
        key.insert(key.end(), {point.x, point.y});
    }
    return key;
}

}  // namespace

const Form& Form::Of(const Shape& shape) {
    // The form is built only for a new key. Map entries stay in place as others are added, so the
    // reference remains good.
    return PerLaunch<std::map<std::vector<float>, Form>>().try_emplace(KeyOf(shape), shape).first->second;
}

// Members are set in the order of their declaration, so the levels are read from `_shape` after
// the move.
Form::Form(Shape shape) : _shape(std::move(shape)), _levels(LevelsOf(_shape)), _geometries(_levels.size()) {}

const Geometry& Form::Detail(float segments) const {
    // With levels 4, 8, 12 and 20, a request for 9 gets 12, and one for 30 gets the finest, 20.
    std::size_t level = 0;
    while (level + 1 < _levels.size() && _levels[level] < segments) ++level;
    if (!_geometries[level]) _geometries[level] = Sculpt(_shape, _levels[level], 0);
    return *_geometries[level];
}

std::unique_ptr<Geometry> Form::Pliable() const {
    // Made anew on each call and owned by the caller, so bending it leaves the shared levels
    // alone.
    return Sculpt(_shape, 24, 24);
}

}  // namespace engine
