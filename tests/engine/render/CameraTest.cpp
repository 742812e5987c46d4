#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SunView.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;

TEST(Camera, ConvertsBetweenWorldAndScreenAsItDraws) {
    auto app = TestApp::WithScene("- { position: [3, 18, -12], rotation: [55, 20, 5], Camera: {} }");
    const Camera& camera = *Camera::Main();
    const Object& eye = camera.Owner();
    const Vec3 point = eye.Position() + eye.Forward() * 20.0f + eye.Right() * 2.0f + eye.Up();

    const Vec3 screen = camera.WorldToScreen(point);
    const float pixelsPerUnit = 480 / (20 * std::tan(glm::radians(20.0f)));
    EXPECT_LT(glm::distance(screen, Vec3(270 + 2 * pixelsPerUnit, 480 + pixelsPerUnit, 20)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), point), 0.001f);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(screen).direction, Normalised(point - eye.Position())), 0.001f);

    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewport(point))), 0.001f);
    EXPECT_LT(camera.WorldToScreen(eye.Position() - eye.Forward()).z, 0);
    EXPECT_TRUE(std::isfinite(camera.WorldToScreen(eye.Position()).x));
}

TEST(Camera, NeverSeesLessThanOnANineBySixteenScreen) {
    auto app = TestApp::WithScene("- { Camera: {} }");
    const Vec2 usual = Camera::Main()->Spread();
    Screen::Resize({900, 2100});
    EXPECT_FLOAT_EQ(Camera::Main()->Spread().x, usual.x);
    Screen::Resize({900, 1200});
    EXPECT_FLOAT_EQ(Camera::Main()->Spread().y, usual.y);
}

TEST(Camera, ShadowTexelsStayInPlaceWhileItMoves) {
    auto app = TestApp::WithScene("- { position: [0, 18, -12], rotation: [55, 0, 0], Camera: {} }");
    const auto texelOfOrigin = [] {
        const SunView sun(*Camera::Main(), Normalised({1, -2, 1}), 1024);
        return Vec2(sun.worldToClip[3]) * 512.0f;
    };
    const Vec2 before = texelOfOrigin();
    Camera::Main()->Owner().SetPosition({1.234f, 18, -11.567f});
    const Vec2 shift = texelOfOrigin() - before;
    EXPECT_GT(glm::length(shift), 1);
    EXPECT_LT(glm::distance(shift, glm::round(shift)), 0.01f);
}

}  // namespace
}  // namespace engine
