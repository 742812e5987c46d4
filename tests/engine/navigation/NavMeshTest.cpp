#include <cstring>
#include <random>

#include <gmock/gmock.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Trail.h"

namespace engine {
namespace {

bool SameBits(std::span<const Vec3> first, std::span<const Vec3> second) {
    return first.size() == second.size() && std::memcmp(first.data(), second.data(), first.size_bytes()) == 0;
}

/// A floor with a bench on it and a turned block, baked into `mesh`.
void BakeArena(NavMesh& mesh) {
    const Volume solids[] = {
        Volume::Box({0, -0.5f, 0}, {20, 0.5f, 20}),
        Volume::Box({3, 0.5f, 2}, {4, 0.5f, 0.5f}),
        Volume::Box({-6, 1, -5}, {2, 1, 2}, AngleAxis(30.0f, Axis::Up)),
    };
    mesh.Bake(solids);
}

// The way within one polygon is drawn without the library's walk along the polygons: it must give the library's
// corners to the bit, wherever the two ends lie, inside the polygon, outside it, on its edges or all but at one point.
TEST(NavMesh, CornersWithinOnePolygonAreThoseOfTheSearch) {
    NavMesh mesh;
    BakeArena(mesh);
    std::mt19937 random{7};
    std::uniform_real_distribution<float> across(-12, 12);
    std::uniform_real_distribution<float> near(-3, 3);
    std::uniform_real_distribution<float> height(-1, 3);
    std::array<Vec3, 16> plain;
    std::array<Vec3, 16> within;
    int alike = 0;
    for (int round = 0; round < 3000; ++round) {
        const Vec3 from(across(random), height(random), across(random));
        const std::optional<NavMesh::Place> place = mesh.Nearest(from);
        ASSERT_TRUE(place);
        Vec3 to = from + Vec3(near(random), height(random), near(random));
        switch (round % 6) {
            case 0:
                to = from;
                break;
            case 1:
                to = from + Vec3(1.0f / 20000, 0, 0);
                break;
            case 2:
                to = from + Vec3(0, 1.0f / 16200, 0);
                break;
            case 3:
                to = place->point;
                break;
            case 4:
                to = {-0.0f, place->point.y, place->point.z};
                break;
            default:
                break;
        }
        const dtPolyRef polygon[] = {place->polygon};
        const std::span<Vec3> expected = mesh.Corners(from, to, polygon, plain);
        const std::optional<Vec3> start = mesh.ClampTo(place->polygon, from);
        const std::optional<Vec3> end = mesh.ClampTo(place->polygon, to);
        ASSERT_TRUE(start && end);
        const std::span<Vec3> found = NavMesh::CornersWithin(*start, *end, within);
        ASSERT_TRUE(SameBits(found, expected)) << round;
        alike += found.size() == 1;
    }
    EXPECT_GT(alike, 500);  // The ends that count as one point were met.

    const dtPolyRef stale[] = {0};
    const float nowhere = std::numeric_limits<float>::infinity();
    EXPECT_THAT(mesh.Corners({}, {1, 0, 1}, stale, plain), testing::IsEmpty());
    EXPECT_FALSE(mesh.ClampTo(0, {}));
    const dtPolyRef polygon[] = {mesh.Nearest({}).value().polygon};
    EXPECT_THAT(mesh.Corners({}, {nowhere, 0, 0}, polygon, plain), testing::IsEmpty());
    EXPECT_FALSE(mesh.ClampTo(polygon[0], {nowhere, 0, 0}));
}

bool SameBits(const Trail::Outlook& first, const Trail::Outlook& second) {
    return std::memcmp(&first.toCorner, &second.toCorner, sizeof(Vec3)) == 0 &&
           std::memcmp(&first.length, &second.length, sizeof(float)) == 0;
}

// A walker keeps the start of its last look within a polygon for the next look from the same place, after a new way:
// the look must be the one that a start worked out anew gives, and once the trail has moved, it is.
TEST(NavMesh, AKeptStartLooksAsANewOne) {
    NavMesh mesh;
    BakeArena(mesh);
    Trail trail(mesh, mesh.Nearest({10, 0, 10}).value());
    Trail::Start kept;
    std::mt19937 random{3};
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    for (int round = 0; round < 200; ++round) {
        trail.LeadTo(trail.Position() + Vec3(step(random), 0, step(random)) * 4.0f);
        Trail::Start fresh;
        ASSERT_TRUE(SameBits(trail.LookAhead(kept), trail.LookAhead(fresh))) << round;
        trail.MoveTo(trail.Position() + Vec3(step(random), 0, step(random)));
        fresh = {};
        ASSERT_TRUE(SameBits(trail.LookAhead(kept), trail.LookAhead(fresh))) << round;
    }
    EXPECT_NE(kept.polygon, 0u);  // The looks were within one polygon.
}

}  // namespace
}  // namespace engine
