#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Outline.h"

namespace engine {

/// A vertex of a flat section through a solid.
struct SectionPoint {
    Vec2 position;
    Vec2 inset;
    Vec2 normal;
};

/// Adds surfaces round the y axis to a geometry. It winds each triangle by its normals and leaves out empty ones.
class Sculptor {
public:
    /// With `slices`, straight runs along the axis are cut so that the whole height has about that many.
    Sculptor(Geometry& geometry, int slices) : _geometry(geometry), _slices(slices) {}

    /// Turns a line of [radius, height] points through `arc` degrees, centred on forward.
    void Revolve(std::span<const SectionPoint> line, int segments, float arc = 360);

    /// Closes the two ends that `Revolve` leaves open when it turns a convex loop less than a full circle.
    void CapEnds(std::span<const SectionPoint> loop, float arc);

    /// Raises a tidy outline of [x, z] points from -1 to 1. Edges are rounded in `steps` to the right angle, and
    /// corners that turn less than `crease` degrees are shaded as curves.
    void Extrude(const Outline& outline, int steps, float crease);

    /// A flat triangle that faces away from `inside`.
    void Facet(const std::array<Vec3, 3>& corners, Vec3 inside = {});

private:
    using Ring = std::vector<Geometry::Vertex>;

    /// Joins each ring to the next.
    void Loft(const std::vector<Ring>& rings, bool closed);
    /// Adds the ring, joined to the one added just before it.
    void Join(const Ring& ring, bool closed);
    /// Returns the index of the ring's first vertex.
    int Add(const Ring& ring);
    void Triangle(int a, int b, int c);

    Geometry& _geometry;
    int _slices;
};

/// The vertices of a tidy outline: one for a corner that turns less than `crease` degrees, and otherwise a fan with
/// `steps` to the right angle. Each is inset to where the two edges meet when both move in by 1.
std::vector<SectionPoint> Corners(const Outline& outline, int steps, float crease);

}  // namespace engine
