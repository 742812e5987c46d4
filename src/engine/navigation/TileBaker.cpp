/*
 * Turns the solids around one tile into a block of Detour data by way of Recast. They are filled
 * into a grid of cells, the tops with enough headroom are kept and drawn in from walls and edges,
 * and these floors are cut into regions, outlined, made into polygons and packed. Each stage reads
 * what the one before wrote, so the order is fixed, and a failed stage leaves an empty result.
 */
#include "engine/navigation/TileBaker.h"

#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/physics/Surroundings.h"

namespace engine {
namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.05f;

// In cells.
constexpr int Clearance = 2;  ///< Kept from walls and edges.
// 30 cells of 0.05 make 1.5 units.
constexpr int Headroom = 30;
// The half rounds to the nearest cell; without it a quotient just under a whole number would lose
// one.
constexpr int Climb = static_cast<int>(StepHeight / CellHeight + 0.5f);
constexpr int Border = Clearance + 3;
// 64 cells for the tile and 5 more on each side make 74.
constexpr int Width = static_cast<int>(TileSize / CellSize) + 2 * Border;
// The border reaches 1.25 units out, within the 1.5 by which solids are sorted into tiles. Were it
// wider, solids in the border could be missing, and neighbouring tiles would disagree along their
// shared edge.
static_assert(Border * CellSize < TileMargin);

/// Fills the columns of cells that the solid touches. It is filled through, so no floor is left inside it.
void Fill(rcContext& context, rcHeightfield& field, const Volume& solid) {
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const auto cellAt = [&](Vec3 point) {
        // Clamped to the grid, so a solid that hangs over its side fills only the cells inside.
        return glm::ivec3(glm::clamp((point - origin) / CellSize, Vec3(0), Vec3(Width - 1)));
    };
    const auto levelAt = [&](float height) {
        // Heights count from the bottom of the field: 0.12 above it is 2.4 cells, so level 2.
        return static_cast<unsigned short>(
            std::clamp(std::round((height - origin.y) / CellHeight), 0.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT)));
    };
    const glm::ivec3 first = cellAt(solid.centre - solid.Reach());
    const glm::ivec3 last = cellAt(solid.centre + solid.Reach());
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 middle = origin + (Vec3(x, 0, z) + 0.5f) * CellSize;
            if (const std::optional<Volume::Span> column = solid.Column(middle, CellSize * 0.49f)) {
                // Recast merges spans that overlap in a column, so a top buried in another solid
                // does not become a floor.
                rcAddSpan(&context, field, x, z, levelAt(column->bottom), levelAt(column->top), RC_WALKABLE_AREA, 0);
            }
        }
    }
}

// `solids` must not be empty, as the lowest and highest are read from it. `SortIntoTiles` makes an
// entry only by adding a solid.
bool FindFloors(rcContext& context, IVec2 tile, std::span<const Volume> solids, rcCompactHeightfield& floors) {
    // For tile 1 the field runs in x from 16.0013 - 1.25 = 14.7513 to 33.2513. The heights are set
    // apart below.
    Vec3 min = TileOrigin + Vec3(tile.x, 0, tile.y) * TileSize - Border * CellSize;
    Vec3 max = min + Width * CellSize;
    // Whole numbers are 20 cell heights apart, so neighbouring tiles with different bottoms still
    // round heights to the same levels.
    min.y = std::floor(std::ranges::min(solids, {}, &Volume::Bottom).Bottom());
    max.y = std::ranges::max(solids, {}, &Volume::Top).Top();

    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, Width, Width, &min.x, &max.x, CellSize, CellHeight)) return false;
    for (const Volume& solid : solids) Fill(context, field, solid);
    rcFilterWalkableLowHeightSpans(&context, Headroom, field);
    return rcBuildCompactHeightfield(&context, Headroom, Climb, field, floors) &&
           rcErodeWalkableArea(&context, Clearance, floors);
}

bool Trace(rcContext& context, rcCompactHeightfield& floors, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    // Areas in cells: 16 make one square unit, and 400 make 25.
    constexpr int SmallestRegion = 16;
    constexpr int MergedRegion = 400;
    constexpr float OutlineError = 1.1f;
    constexpr float HeightSampleSpacing = 2;
    constexpr float HeightError = 0.2f;
    rcContourSet outlines;
    // The regions grow from the distance field, so that must be built first. The chain stops at
    // the first failure.
    return rcBuildDistanceField(&context, floors) &&
           rcBuildRegions(&context, floors, Border, SmallestRegion, MergedRegion) &&
           rcBuildContours(&context, floors, OutlineError, 0, outlines) &&
           rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
           rcBuildPolyMeshDetail(&context, polygons, floors, HeightSampleSpacing, HeightError, heights);
}

std::vector<unsigned char> Pack(IVec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    // A query filter with its default settings passes only polygons with some flag set; with 0
    // they would be hidden from each search.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = flags.data(),
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = heights.meshes,
                                 .detailVerts = heights.verts,
                                 .detailVertsCount = heights.nverts,
                                 .detailTris = heights.tris,
                                 .detailTriCount = heights.ntris,
                                 .tileX = tile.x,
                                 .tileY = tile.y,
                                 .walkableHeight = Headroom * CellHeight,
                                 .walkableRadius = Clearance * CellSize,
                                 .walkableClimb = StepHeight,
                                 .cs = CellSize,
                                 .ch = CellHeight};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour refuses a tile without polygons, so a place with nowhere to walk ends here, empty and
    // with no error logged.
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return {};
    // The bytes come from Detour's allocator and must go back through `dtFree`, even if making the
    // copy throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::vector<unsigned char> BakeTile(IVec2 tile, std::span<const Volume> solids) {
    // Recast's own logging and timing are off, so the error below is the only word of a failure.
    rcContext context(false);
    rcCompactHeightfield floors;
    rcPolyMesh polygons;
    // Unlike the other Recast structures here, this one does not free its arrays itself.
    const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> heights(rcAllocPolyMeshDetail(),
                                                                                 rcFreePolyMeshDetail);
    if (!FindFloors(context, tile, solids, floors) || !Trace(context, floors, polygons, *heights)) {
        Log::Error("The navigation mesh cannot be baked near ({}, {})", tile.x * TileSize, tile.y * TileSize);
        return {};
    }
    return Pack(tile, polygons, *heights);
}

}  // namespace engine
