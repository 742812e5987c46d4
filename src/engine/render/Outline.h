// Flat polygons, from which prisms and lathes are made.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Outline = std::vector<Vec2>;

/// Positive when the points run anticlockwise.
float SignedArea(const Outline& outline);

/// Whether it has an area and no two edges cross.
bool IsSimplePolygon(const Outline& outline);

/// A lathe's [radius, height] points, with both ends joined to the axis.
Outline ClosedOnAxis(Outline profile);

/// Stretched to fill the square from -1 to 1.
Outline Stretched(Outline outline);

/// With curves in place of its corners. A point given twice stays a corner, as do the ends of an open line.
Outline Curved(const Outline& outline, bool closed);

/// Anticlockwise, and without repeated points.
Outline Tidied(Outline outline);

/// Covers a tidy outline with triangles of its points.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace engine
