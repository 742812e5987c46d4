/*
 * Binds a shape's settings to content fields, checks them, and derives from them the measures of
 * its fit. `Describe` turns a shape that fails a check into kind `None`. `GetFit` divides by the
 * half sizes, so it depends on sizes that have passed those checks. Edge radii are worked out in
 * world units first and then stored as shares of the half sizes.
 */
#include "engine/render/Shape.h"

#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

namespace engine {
namespace {

/// Roundings and tapers stay above this, since normals are divided or multiplied by them.
constexpr float Least = 1e-3f;

/// A cone's usual taper: toys have no sharp points.
constexpr float BluntTip = 0.05f;

/// The share of a prism's half width that its bevel may take before thin parts of the outline turn inside out.
constexpr float WidestBevel = 0.25f;

// `limit` is the largest radius that fits. With a limit of 0.2 the usual radius is 0.07, and a
// `round` of 0 becomes 0.0002 rather than 0.
float EdgeRadius(const Shape& shape, float limit) {
    const float usual = std::min(0.12f, 0.35f * limit);
    return std::clamp(shape.round.value_or(usual), Least * limit, limit);
}

}  // namespace

void Shape::Describe(Fields& fields) {
    fields.Add("shape", kind);
    fields.Add("size", size);
    fields.Add("round", round);
    fields.Add("taper", taper);
    fields.Add("hole", hole);
    fields.Add("arc", arc);
    fields.Add("sides", sides);
    fields.Add("variant", variant);
    fields.Add("outline", outline);
    fields.Add("profile", profile);
    fields.Add("smooth", smooth);

    bool sound = true;
    // Reports each result under its field and remembers a failure, since the kind may only be
    // cleared once the checks that read it are done.
    const auto check = [&](std::string_view name, bool holds, std::string_view message) {
        fields.Check(name, holds, message);
        sound = sound && holds;
    };
    check("size", size.x > 0 && size.z > 0 && (size.y > 0 || IsFlat()), "must be above 0 along x, y and z");
    check("round", round.value_or(0) >= 0, "must not be negative");
    check("taper", taper.value_or(1) >= 0, "must not be negative");
    check("hole", hole >= 0 && hole < 1, "must be at least 0 and below 1");
    check("arc", arc > 0 && arc <= 360, "must be above 0 and at most 360 degrees");
    check("sides", sides == 0 || (sides >= 3 && sides <= 32), "must be from 3 to 32");
    check("variant", variant >= 0 && variant <= 3, "must be from 0 to 3");
    check("outline", kind != ShapeKind::Prism || IsSimplePolygon(outline),
          "a prism needs 3 or more points round an area, with no edges that cross");
    const bool outward = std::ranges::all_of(profile, [](Vec2 point) { return point.x >= 0; });
    check("profile", kind != ShapeKind::Lathe || (outward && SignedArea(ClosedOnAxis(profile)) != 0),
          "a lathe needs 2 or more [radius, height] points round an area, with no negative radius");
    if (!sound) kind = ShapeKind::None;
}

Fit Shape::GetFit() const {
    // Only a cone narrows by default. A taper given as 0 is raised to the least value.
    Fit fit{.halfSize = size / 2.0f, .taper = std::max(taper.value_or(kind == ShapeKind::Cone ? BluntTip : 1), Least)};
    // Flat kinds ignore `size.y`, which may be 0, and any taper that was set.
    if (IsFlat()) fit = {.halfSize = {size.x / 2, 1, size.z / 2}};
    const Vec3 half = fit.halfSize;
    const float narrow = std::min(half.x, half.z);
    // A taper above 1 makes one end wider than `size`, so the reach has to grow with it. Half
    // sizes of 1 with a taper of 1.5 reach about 2.35, the length of (1.5, 1, 1.5).
    const float flare = std::max(1.0f, fit.taper);
    fit.reach = glm::length(half * Vec3(flare, IsFlat() ? 0 : 1, flare));
    fit.curveRadius = std::max(half.x, half.z) * flare;

    switch (kind) {
        case ShapeKind::Box:
            fit.curveRadius = EdgeRadius(*this, std::min(narrow, half.y));
            // One radius becomes a different share along each axis: 0.12 on half sizes (1, 0.5, 2)
            // gives (0.12, 0.24, 0.06), so the edge stays round when stretched.
            fit.rounding = fit.curveRadius / half;
            break;
        case ShapeKind::Sphere:
        case ShapeKind::Hemisphere:
            fit.curveRadius = std::max(fit.curveRadius, half.y);
            break;
        case ShapeKind::Capsule:
            // The caps' share of the half height: 0.5 wide and 1 high gives 0.5. It stops at 1,
            // where the caps meet and no straight wall is left.
            fit.rounding.y = std::min(1.0f, narrow / half.y);
            break;
        case ShapeKind::Cylinder:
        case ShapeKind::Cone:
            fit.rounding = EdgeRadius(*this, std::min(narrow, half.y)) / Vec3(narrow, half.y, narrow);
            break;
        case ShapeKind::Torus:
            // The tube's radius as a share of the outer one. At 0.5 the tube reaches the centre
            // and the hole closes.
            fit.rounding.x = fit.rounding.z = std::min(0.5f, half.y / narrow);
            break;
        case ShapeKind::Disc:
            // The width of the ring as a share of the radius: a hole of 0.25 leaves 0.75.
            fit.rounding.x = fit.rounding.z = 1 - hole;
            break;
        case ShapeKind::Prism:
        case ShapeKind::Wedge:
        case ShapeKind::Star:
        case ShapeKind::Arrow:
        case ShapeKind::Blade: {
            // The outline lies in x and y and the depth runs along z. Half sizes (1, 1, 0.1) limit
            // the radius to 0.1, the usual radius is then 0.035, and the shares are (0.035, 0.035,
            // 0.35).
            const float face = std::min(half.x, half.y);
            const float radius = EdgeRadius(*this, std::min(WidestBevel * face, half.z));
            fit.rounding = radius / Vec3(face, face, half.z);
            // A point left sharp strays further from its curve than a right angle does.
            fit.curveRadius = 2 * radius;
            break;
        }
        default:
            break;
    }
    return fit;
}

}  // namespace engine
