#pragma once

#include <span>
#include <vector>

#include "engine/physics/Volume.h"

namespace engine {

/// The width of the squares in which the navigation mesh is baked.
inline constexpr float TileSize = 16;

/// A corner of the tiles. It is a hair off round numbers, because content loves those, and Detour loses its way when it
/// walks exactly along the edge between two polygons.
inline const Vec3 TileOrigin{0.0013f, 0, 0.0021f};

/// How far outside a tile a solid can still shape it.
inline constexpr float TileMargin = 1.5f;

/// Detour's data for the walkable tops of `solids` within one tile; empty when there is nowhere to walk.
std::vector<unsigned char> BakeTile(IVec2 tile, std::span<const Volume> solids);

}  // namespace engine
