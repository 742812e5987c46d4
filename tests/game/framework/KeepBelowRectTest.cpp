#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Prelude.h"
#include "support/TestApp.h"

namespace game {
namespace {

using test::TestApp;

// Each label is 1 unit tall. Far stands beyond the top of the screen, Near in its middle, and Held as far as Far but
// may slide only 12 units.
TEST(KeepBelowRect, ALabelSlidesDownToClearTheBandAtTheTopAndLeavesByTheTopPastItsLimit) {
    TestApp app = TestApp::WithScene(R"(
- { name: Eye, position: [0, 20, -20], rotation: [45, 0, 0], Camera: {} }
- { name: Hud, canvas: screen, children: [{ name: Band, anchor: top, size: [540, 200] }] }
- { name: Far, canvas: world, position: [0, 2, 40], size: [200, 100], scale: 0.01,
    Billboard: {}, KeepBelowRect: { _rect: /Hud/Band, _maxSlide: 50 } }
- { name: Near, canvas: world, position: [0, 0, 0], size: [200, 100], scale: 0.01,
    Billboard: {}, KeepBelowRect: { _rect: /Hud/Band, _maxSlide: 50 } }
- { name: Held, canvas: world, position: [3, 2, 40], size: [200, 100], scale: 0.01,
    Billboard: {}, KeepBelowRect: { _rect: /Hud/Band, _maxSlide: 12 } }
)");
    app.Step();
    const Camera& camera = *Camera::Main();
    const Vec3 up = camera.Owner().Up();
    const float bandBottom = app.Find<RectTransform>("Band").ScreenRect().min.y;
    const auto topOnScreen = [&](const char* label) {
        return camera.WorldToScreen(app.Find(label).Position() + up * 0.5f);
    };

    EXPECT_NEAR(topOnScreen("Far").y, bandBottom, 0.5f);
    EXPECT_NEAR(topOnScreen("Far").z, camera.WorldToScreen(Vec3(0, 2, 40) + up * 0.5f).z, 0.001f);
    EXPECT_LT(glm::distance(app.Find("Near").Position(), Vec3(0, 0, 0)), 0.001f);
    // Past its limit Held gives back three times as much as it would have gone beyond it.
    const float farSlide = glm::distance(app.Find("Far").Position(), Vec3(0, 2, 40));
    ASSERT_GT(farSlide, 12);
    ASSERT_LT(farSlide, 16);
    EXPECT_LT(glm::distance(app.Find("Held").Position(), Vec3(3, 2, 40) - up * (12 - 3 * (farSlide - 12))), 0.001f);

    // It goes back up as the camera comes nearer and shows where it stands.
    Object& eye = app.Find("Eye");
    eye.SetPosition({0, 20, 25});
    app.Step();
    EXPECT_LT(glm::distance(app.Find("Far").Position(), Vec3(0, 2, 40)), 0.001f);
}

}  // namespace
}  // namespace game
