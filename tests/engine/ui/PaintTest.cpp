/*
 * Checks what the interface paints by measuring the triangles of a DrawList instead of rendering
 * them. Painted adds up their area, weighted by opacity, and finds their common centre, so a shape
 * can be checked without regard to how it is cut into triangles. WithWidget makes a scene with one
 * widget of 400 units, which is 200 pixels on the tests' screen, so a full square has an area of
 * 40000.
 */
#include <numbers>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using test::TestApp;

/// How much is painted, in square pixels at full opacity, and where its centre lies from the middle of the screen.
struct Ink {
    float area = 0;
    Vec2 centre;
};

Ink Painted() {
    DrawList list;
    Ui::Draw(list);
    Ink ink;
    for (std::size_t index = 0; index < list.Indices().size(); index += 3) {
        const auto& a = list.Vertices()[list.Indices()[index]];
        const auto& b = list.Vertices()[list.Indices()[index + 1]];
        const auto& c = list.Vertices()[list.Indices()[index + 2]];
        const float opacity = static_cast<float>(a.colour[3] + b.colour[3] + c.colour[3]) / (3 * 255);
        // The cross product is twice the area as long, whichever way the triangle winds.
        // Overlapping triangles both count, so a half-transparent panel whose border and lip
        // overlapped its face would exceed the expected 20000.
        const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2 * opacity;
        ink.area += area;
        ink.centre += (Vec2(a.position + b.position + c.position) / 3.0f - Vec2(270, 480)) * area;
    }
    // With nothing painted this would divide zero by zero.
    if (ink.area > 0) ink.centre /= ink.area;
    return ink;
}

TestApp WithWidget(const std::string& fields) {
    return TestApp::WithScene("- { canvas: screen, children: [{ name: It, size: 400, " + fields + " }] }");
}

TEST(PaintTest, ShapesAndFillsCoverWhatTheyShould) {
    constexpr float disc = std::numbers::pi_v<float> * 100 * 100;
    // A quarter fill is a strip from -100 to -50, centred at -75. Round fills start at the top:
    // three quarters clockwise lack the top left quarter, which shifts the centre by 50 / 3 =
    // 16.7. The radius of 999 is cut to half the side, 100 pixels, and half that disc has its
    // centre at 400 / (3 * pi) = 42.4. A ring of 50 pixels leaves a hole of a quarter of the disc.
    // A straight fill does not cut the disc but halves its radius.
    const std::vector<std::pair<std::string, Ink>> cases{
        {"Image: {}, fill: 0.25", {10000, {-75, 0}}},
        {"Image: {}, fill: 0.5, fillDirection: down", {20000, {0, 50}}},
        {"Image: {}, fill: 0.25, fillDirection: anticlockwise", {10000, {-50, 50}}},
        {"Image: {}, fill: 0.75, fillDirection: clockwise", {30000, {16.7f, -16.7f}}},
        {"panel: white, radius: 999, fill: 0.5, fillDirection: clockwise", {disc / 2, {42.4f, 0}}},
        {"panel: white, radius: 999, fill: 0.999, fillDirection: clockwise", {disc, {}}},
        {"panel: white, radius: 999, fill: 0, fillDirection: clockwise", {}},
        {"panel: white, radius: 999, ring: 100", {disc * 0.75f, {}}},
        {"panel: white, radius: 999, fill: 0.5", {disc / 4, {-50, 0}}},
        {"panel: white, border: 20, lip: 40, alpha: 0.5", {20000, {}}},
        {"panel: white, position: [2000, 0]", {}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto app = WithWidget(fields);
        const Ink ink = Painted();
        // Where nothing is expected the tolerance is 0 too, so no visible area at all is allowed.
        EXPECT_NEAR(ink.area, expected.area, expected.area * 0.015f) << fields;
        EXPECT_LT(glm::distance(ink.centre, expected.centre), 1) << fields;
    }
}

TEST(PaintTest, ASpriteKeepsItsProportionsUnlessSliced) {
    struct Wide : Sprite {
        Vec2 Size() const override { return {100, 50}; }
        TextureRegion Region() const override { return {&texture}; }
        Texture texture{{4, 2}, {}};
    } sprite;
    {
        const auto app = WithWidget("Image: {}");
        app.Find<Image>("It").SetSprite(&sprite);
        // In a square of 200 pixels a sprite of 100 by 50 becomes 200 by 100.
        EXPECT_NEAR(Painted().area, 200 * 100, 1);
    }
    const auto app = WithWidget("Image: {}, slice: 10");
    app.Find<Image>("It").SetSprite(&sprite);
    DrawList list;
    Ui::Draw(list);
    // The square starts at 170, 380 and a slice of 10 units is 5 pixels, hence 175, 385. In the
    // sprite that is 10 of 100 across and 10 of 50 up from the bottom; v counts from the top, so
    // it is 1 - 0.2 = 0.8.
    const DrawList::Vertex& innerCorner = list.Vertices()[5];
    EXPECT_EQ(innerCorner.position, Vec3(175, 385, 0));
    EXPECT_LT(glm::distance(innerCorner.uv, Vec2(0.1f, 0.8f)), 1e-5);
}

TEST(PaintTest, APressShrinksTheLookButNotTheObject) {
    auto app = WithWidget("Button: {}, children: [{ panel: white, anchor: fill }]");
    // The touch is left without an end, so the button is still held when it is measured.
    Input::Post(Touch{0, TouchPhase::Began, {270, 480}});
    app.Step();
    EXPECT_LT(Painted().area, 38000);
    EXPECT_LT(glm::length(Painted().centre), 0.5f);
    EXPECT_EQ(app.Find("It").LocalScale(), Vec3(1));
    Input::CancelTouches();
    app.Run(0.5);
    EXPECT_NEAR(Painted().area, 40000, 100);
}

TEST(PaintTest, AWorldCanvasIsLeftToTheCameras) {
    const auto app =
        TestApp::WithScene("- { canvas: world, position: [0, 3, 0], scale: 0.01, Image: {}, onTop: true }");
    EXPECT_EQ(Painted().area, 0);
    ASSERT_EQ(Roster<Drawable>::All().size(), 1);
    DrawList list;
    Roster<Drawable>::All()[0]->Draw({.position = {0, 0, -10}}, list);
    // A canvas given no size has 100 units, which the scale of 0.01 makes 1, so its lower left
    // corner lies half a unit left of and below 0, 3.
    EXPECT_EQ(list.Vertices()[0].position, Vec3(-0.5f, 2.5f, 0));
    EXPECT_FALSE(list.Batches()[0].depthTest);
}

}  // namespace
