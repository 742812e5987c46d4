#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tint.h"
#include "engine/render/Window.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;

constexpr Colour Red{1, 0, 0};
constexpr Colour Green{0, 1, 0};
constexpr Colour Blue{0, 0, 1};
constexpr Colour Black{0, 0, 0};

float Difference(Colour a, Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P(Looks, expected, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return Difference(arg, expected) < 0.04f;
}

/// The objects, seen from straight above against black.
TestApp Scene(const std::string& objects) {
    return TestApp::WithScene(
        objects + "\n- { name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], Camera: { background: black } }",
        {{"palette.yaml", "{ red: '#FF0000', green: '#00FF00', blue: '#0000FF' }"}});
}

class Rendering : public testing::Test {
protected:
    Screenshot Draw() {
        renderer.Draw(overlay);
        return renderer.Capture();
    }

    Colour ColourAt(Vec3 point) { return Draw().At(TestApp::Find<Camera>("Eye").WorldToScreen(point)); }

    Window window{{.offscreen = true}};
    Renderer renderer{window};
    DrawList overlay;
};

TEST_F(Rendering, ShadowsAreCoolAndComeFromOffScreenTooAndFogHidesAll) {
    auto app = Scene(R"(
- { Lighting: { sunAngles: [45, 90], sky: green } }
- { shape: plane, size: 50, gloss: 0 }
- { shape: box, size: 2, position: [-7, 7, 0] }
- { shape: box, size: 2, position: [-7, 7, 4], shadow: false })");
    const Colour shadow = ColourAt({0, 0, 0});
    EXPECT_LT(shadow.r, 0.75f);
    EXPECT_GT(shadow.b, shadow.r + 0.1f);
    EXPECT_THAT(ColourAt({0, 0, 4}), Looks(Colour{}));

    Lighting::SetFog({true, 5, 15});
    EXPECT_THAT(ColourAt({0, 0, 0}), Looks(Green));
}

TEST_F(Rendering, AShapeIsLitLikeItsOwnMeshHoweverItIsStretched) {
    auto app = Scene(R"(
- { name: It, shape: box, size: [4, 3, 2], round: 0.8, taper: 0.5, rotation: [30, 40, 10], scale: [-1.5, 1, 2],
    colour: '#808080', gloss: 0, shadow: false })");
    const Screenshot instanced = Draw();

    // The same solid with the transform worked into its vertices, and normals from its triangles alone.
    Object& it = TestApp::Find("It");
    Mesh& mesh = it.Get<MeshRenderer>()->GetMesh();
    std::vector<Vec3> vertices = mesh.Vertices();
    for (Vec3& vertex : vertices) vertex = it.ToWorld(vertex);
    Mesh::Triangles unmirrored(mesh.SubMeshes()[0].rbegin(), mesh.SubMeshes()[0].rend());
    it.Get<MeshRenderer>()->SetMesh(Mesh(vertices, {unmirrored}));
    it.SetLocalScale(Vec3(1));
    it.SetLocalRotation({});
    const Screenshot plain = Draw();

    for (int x = 210; x <= 330; x += 30) {
        for (int y = 420; y <= 540; y += 30) EXPECT_THAT(instanced.At({x, y}), Looks(plain.At({x, y})));
    }
    EXPECT_GT(plain.At({270, 480}).r, 0.2f);
}

TEST_F(Rendering, GlassBlendsFromFarToNearAndPartsFollowTheirTint) {
    auto app = Scene(R"(
- { shape: plane, size: 2, position: [0, 2, 0], colour: red 50%, glow: 1 }
- { shape: plane, size: 2, position: [0, 1, 0], colour: blue 50%, glow: 1 }
- { name: Side, tint: red, children: [{ name: Part, shape: box, position: [0, 0, 4], tinted: true, glow: 1 }] })");
    EXPECT_THAT(ColourAt({0, 0, 0}), Looks(Colour{0.5f, 0, 0.25f}));
    EXPECT_THAT(ColourAt({0, 0, 4}), Looks(Red));
    TestApp::Find<Tint>("Side").SetColour(Green);
    EXPECT_THAT(ColourAt({0, 0, 4}), Looks(Green));
    TestApp::Find<MeshRenderer>("Part").SetFloat(MeshRenderer::DissolveValue, 1);
    EXPECT_THAT(ColourAt({0, 0, 4}), Looks(Black));
}

TEST_F(Rendering, ChangedVerticesAndSubMeshesShow) {
    auto app = Scene("- { name: It, shape: none, colour: red, subColours: [blue], glow: 1 }");
    EXPECT_THAT(ColourAt({-1, 0, 1}), Looks(Black));
    MeshRenderer& it = TestApp::Find<MeshRenderer>("It");
    it.SetMesh(Mesh({{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}}, {{0, 1, 2}, {0, 2, 3}}));
    EXPECT_THAT(ColourAt({-1, 0, 1}), Looks(Red));
    EXPECT_THAT(ColourAt({1, 0, -1}), Looks(Blue));
    it.GetMesh().SetVertices({{-2, 0, -2}, {-2, 0, 6}, {2, 0, 6}, {2, 0, -2}});
    EXPECT_THAT(ColourAt({-1, 0, 5}), Looks(Red));
}

TEST_F(Rendering, DrawCallsDoNotGrowWithSizesAndWhatIsOffScreenIsFree) {
    std::string crowd;
    for (int index = 0; index < 300; ++index) {
        crowd += fmt::format("- {{ shape: {}, size: [{}, 1, 0.5], round: {}, position: [{}, 0, {}] }}\n",
                             index % 2 ? "box" : "cylinder", 0.3 + index * 0.003, index * 0.0005, index % 5, index % 7);
    }
    auto app = Scene(crowd);
    Draw();
    const RenderStats near = renderer.Stats();
    EXPECT_LE(near.drawCalls, 14);

    TestApp::Find("Eye").SetPosition({0, 140, 0});
    Draw();
    EXPECT_LT(renderer.Stats().triangles, near.triangles / 2);

    TestApp::Find("Eye").SetPosition({100, 20, 0});
    Draw();
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
}

/// A square on the floor, for which a test chooses how it is drawn.
struct Mark : Drawable {
    std::optional<BoundingSphere> Bounds() const override { return BoundingSphere{{0, height, 0}, 3}; }
    int SortingOrder() const override { return order; }
    void Draw(const Viewpoint&, DrawList& list) const override {
        if (!hidesBehindSolids) list.SetDepthTest(false);
        list.AddQuad({}, {{{-2, height, -2}, {-2, height, 2}, {2, height, 2}, {2, height, -2}}}, colour);
    }

    Colour colour;
    float height = 0;
    int order = 0;
    bool hidesBehindSolids = true;
};

TEST_F(Rendering, DrawablesGoByOrderThenDistanceAndHideBehindSolids) {
    auto app = Scene("- { shape: box, position: [1, 3, 0], colour: green, glow: 1 }");
    Mark& near = Object::Create("Near").Add<Mark>();
    near.colour = Red;
    near.height = 1;
    Mark& far = Object::Create("Far").Add<Mark>();
    far.colour = Blue;
    EXPECT_THAT(ColourAt({-1, 0, 0}), Looks(Red));
    far.order = 1;
    EXPECT_THAT(ColourAt({-1, 0, 0}), Looks(Blue));
    EXPECT_THAT(ColourAt({1, 3, 0}), Looks(Green));
    far.hidesBehindSolids = false;
    EXPECT_THAT(ColourAt({1, 3, 0}), Looks(Blue));
}

TEST_F(Rendering, TheOverlayIsClippedAndFollowsItsTextures) {
    auto app = Scene("");
    Texture texture({2, 2}, {});
    texture.Write({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    overlay.AddRect({&texture}, Mat4(1), {{0, 0}, {100, 100}}, {});
    overlay.AddRect({}, Mat4(1), {{0, 80}, {10, 100}}, Blue, Blend::Additive);
    overlay.SetClip(Rect{{200, 0}, {250, 100}});
    overlay.AddRect({}, Mat4(1), {{200, 0}, {300, 100}}, Green);
    Screenshot shot = Draw();
    EXPECT_THAT(shot.At({20, 90}), Looks(Red));
    EXPECT_THAT(shot.At({5, 90}), Looks(Colour{1, 0, 1}));
    EXPECT_THAT(shot.At({249, 50}), Looks(Green));
    EXPECT_THAT(shot.At({250, 50}), Looks(Black));

    texture.Write({1, 1}, {1, 1}, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    texture.Write({1, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    shot = Draw();
    EXPECT_THAT(shot.At({90, 10}), Looks(Blue));
    EXPECT_THAT(shot.At({90, 90}), Looks(Green));
}

TEST_F(Rendering, ATextureDrawnSmallShowsWhatWasLastWrittenOnIt) {
    auto app = Scene("");
    constexpr int Side = 256;
    const auto fill = [](int width, std::array<std::uint8_t, 4> colour) {
        std::vector<std::uint8_t> pixels;
        for (int pixel = 0; pixel < width * Side; ++pixel) pixels.insert(pixels.end(), colour.begin(), colour.end());
        return pixels;
    };
    // Square, and of sides not powers of two, whose smaller levels are made in two different ways.
    std::deque<Texture> textures;
    for (const int width : {Side, Side - 56}) {
        Texture& texture = textures.emplace_back(IVec2(width, Side), Texture::Options{.mipmaps = true});
        texture.Write({0, 0}, {width, Side}, fill(width, {255, 0, 0, 255}));
        overlay.Clear();
        overlay.AddRect({&texture}, Mat4(1), {{0, 0}, {16, 16}}, {});
        EXPECT_THAT(Draw().At({13, 8}), Looks(Red)) << width;

        texture.Write({width / 2, 0}, {width / 2, Side}, fill(width / 2, {0, 0, 255, 255}));
        const Screenshot shot = Draw();
        EXPECT_THAT(shot.At({2, 8}), Looks(Red)) << width;
        EXPECT_THAT(shot.At({13, 8}), Looks(Blue)) << width;
    }
}

TEST_F(Rendering, ARenderTextureShowsItsCameraUprightOverWhatIsBehind) {
    auto app = Scene(R"(
- { name: Preview, position: [500, 0, -10], Camera: { target: { size: 64 }, background: clear } }
- { shape: box, size: [9, 4, 1], position: [500, 2, 0], colour: red, glow: 1 })");
    overlay.AddRect({}, Mat4(1), {{0, 0}, {100, 100}}, Blue);
    overlay.AddRect(TestApp::Find<Camera>("Preview").Target()->Region(), Mat4(1), {{0, 0}, {100, 100}}, {});
    const Screenshot shot = Draw();
    EXPECT_THAT(shot.At({50, 75}), Looks(Red));
    EXPECT_THAT(shot.At({50, 25}), Looks(Blue));
    EXPECT_THAT(shot.At({270, 480}), Looks(Black));
}

TEST_F(Rendering, EdgesAreSmoothedAndTheWindowShowsTheFinishedPicture) {
    auto app = Scene("- { shape: box, size: [6, 1, 6], rotation: [0, 30, 0], colour: red, glow: 1 }");
    const Screenshot shot = Draw();
    std::set<int> reds;
    for (const auto& pixel : shot.pixels) reds.insert(pixel[0]);
    // Four samples to the pixel: along the edges a quarter, a half or three quarters of a pixel is covered.
    EXPECT_THAT(reds, testing::IsSupersetOf({0, 64, 128, 191, 255}));

    std::vector<std::array<std::uint8_t, 4>> shown(shot.pixels.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    const auto colours = [](const std::vector<std::array<std::uint8_t, 4>>& pixels) {
        std::vector<std::array<std::uint8_t, 3>> rgb;
        for (const auto& pixel : pixels) rgb.push_back({pixel[0], pixel[1], pixel[2]});
        return rgb;
    };
    EXPECT_TRUE(colours(shown) == colours(shot.pixels)) << "the window shows the captured picture, pixel for pixel";
}

TEST_F(Rendering, SurvivesAnySizeAndRelaunchAndReportsAFailedScreenshot) {
    for (const IVec2& size : {IVec2(1, 1), IVec2(301, 77)}) {
        auto app = Scene("- { shape: plane, size: 900, colour: red, glow: 1 }");
        Screen::Resize(size);
        EXPECT_THAT(Draw().At(size - 1), Looks(Red));
    }
    const test::TempFolder folder;
    renderer.SaveScreenshot(folder.Path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "shot.png"), 0u);
    EXPECT_THROW(renderer.SaveScreenshot(folder.Path() / "missing/shot.png"), std::runtime_error);
    EXPECT_THROW(renderer.SaveScreenshot("/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace engine
