#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::HasSubstr;

/// Comes out wrong for a mesh with a gap or with triangles that face inward.
float Volume(const Mesh& mesh) {
    const Mesh::Triangles& corners = mesh.SubMeshes().front();
    const auto at = [&](std::size_t index) { return mesh.Vertices()[corners[index]] + Vec3(3, 5, 7); };
    float volume = 0;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        volume += glm::dot(at(first), glm::cross(at(first + 1), at(first + 2))) / 6;
    }
    return volume;
}

TEST(Shape, SolidsAreClosedAndFillTheirSize) {
    const std::pair<const char*, float> sharesOfTheBox[] = {
        {"box, round: 0", 1},
        {"box, round: 1", (Pi * 4 / 3 + Pi * 2) / 16},
        {"sphere", Pi / 6},
        {"hemisphere", Pi / 6},
        {"capsule", (Pi * 4 / 3 + Pi * 2) / 16},
        {"cylinder, round: 0", Pi / 4},
        {"cone, round: 0, taper: 0", Pi / 12},
        {"wedge, round: 0", 0.5f},
        {"prism, round: 0, outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 0.75f},
        {"lathe, profile: [[2, 0], [2, 2], [1, 2], [1, 1]]", Pi / 4 * 7 / 8},
    };
    for (const auto& [shape, share] : sharesOfTheBox) {
        auto app = TestApp::WithScene(fmt::format("- {{ name: It, size: [2, 4, 2], shape: {} }}", shape));
        EXPECT_NEAR(Volume(TestApp::Find<MeshRenderer>("It").GetMesh()) / 16, share, 0.035f * share) << shape;
    }
}

TEST(Shape, AMeshCanBeBentAnywhereAlongItsAxisWithoutTouchingOthers) {
    auto app = TestApp::WithScene(R"(
        - { name: Barrel, shape: cylinder, size: [0.4, 2, 0.4] }
        - { name: Twin, shape: cylinder, size: [0.4, 2, 0.4] })");
    Mesh& mesh = TestApp::Find<MeshRenderer>("Barrel").GetMesh();
    const std::vector<Vec3> rest = mesh.Vertices();
    for (float y = -0.9f; y < 1; y += 0.1f) {
        EXPECT_TRUE(std::ranges::any_of(rest, [y](Vec3 vertex) { return std::abs(vertex.y - y) < 0.05f; })) << y;
    }
    mesh.SetVertices(std::vector<Vec3>(rest.size()));
    EXPECT_EQ(TestApp::Find<MeshRenderer>("Twin").GetMesh().Vertices(), rest);
    EXPECT_THROW(mesh.SetVertices({}), std::invalid_argument);
    EXPECT_THROW(Mesh({{}, {}, {}}, {{0, 1, 3}}), std::invalid_argument);
}

TEST(Shape, ImpossibleOnesAreContentFaults) {
    const std::pair<const char*, const char*> faults[] = {
        {"box, size: [1, 1]", "size"},
        {"cylinder, sides: 2", "sides"},
        {"prism", "outline"},
        {"prism, outline: [[0, 0], [3, 2], [3, 0], [0, 1]]", "outline"},
        {"lathe, profile: [[1, 0], [2, 0]]", "profile"},
    };
    for (const auto& [shape, field] : faults) {
        auto app = TestApp::WithScene(fmt::format("- {{ shape: {} }}", shape));
        EXPECT_THAT(app.Log().TakeErrors(), testing::Contains(HasSubstr(field))) << shape;
    }
}

}  // namespace
}  // namespace engine
