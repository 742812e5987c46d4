/*
 * Sends touches through a small scene and checks which object takes them, when a press counts as a
 * click, how the joystick follows its finger and how the list scrolls. The fixture builds the
 * scene, makes each button add its name to a shared list when clicked, and posts touches through
 * Send. TakeClicks hands that list over and empties it, so a check sees only the clicks since the
 * last one. Touch points are screen pixels with y upwards, while the scene is laid out in canvas
 * units, two to a pixel in the values expected here.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using enum TouchPhase;
using test::TestApp;
using testing::ElementsAre;
using testing::IsEmpty;

// Later siblings lie on top, so Stick, the first child and as large as the screen, gets the
// touches that the others let through. Cells is 400 + 2200 = 2600 units tall in a List of 600,
// which leaves 2000 to scroll and puts the centre of Two, 1500 below the top, outside the visible
// part.
constexpr const char* Scene = R"(
- name: Hud
  canvas: screen
  children:
    - name: Stick
      anchor: fill
      Joystick: { base: Base, knob: Knob, reach: 100 }
      children: [{ name: Base, children: [{ name: Knob }] }]
    - name: Group
      anchor: fill
      alpha: 1
      children:
        - { name: Shop, anchor: top-left, size: 200, Button: {}, children: [{ panel: white }] }
        - { name: Quest, anchor: top-right, size: 200, Button: {}, canvas: screen }
        - { name: Decoration, anchor: fill, Image: {} }
    - name: List
      size: [400, 600]
      position: [0, 400]
      scroll: vertical
      content: Cells
      children:
        - name: Cells
          anchor: top-stretch
          layout: column
          fit: height
          children: [{ name: One, size: 400, Button: {} }, { name: Two, size: [400, 2200], Button: {} }]
- { name: Window, canvas: screen, sortingOrder: 5, panel: black 50%, active: false }
)";

/// Everything here runs with the game paused.
class TouchTest : public testing::Test {
protected:
    TouchTest() {
        Time::SetScale(0);
        for (Button* button : World::Current().FindAll<Button>()) {
            button->Listen(button->Clicked, [this, button] { _clicks.push_back(button->Name()); });
        }
    }

    void Send(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::Post(Touch{finger, phase, point});
        app.Step();
    }

    void Tap(Vec2 point, int finger = 0) {
        Send(Began, point, finger);
        Send(Ended, point, finger);
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to) {
        Send(Began, from);
        for (int step = 1; step <= 10; ++step) Send(Moved, Lerp(from, to, static_cast<float>(step) / 10));
    }

    static Vec2 At(std::string_view name) { return Ui::ScreenCentre(TestApp::Find(name)); }
    std::vector<std::string> TakeClicks() { return std::exchange(_clicks, {}); }

    // Must stay ahead of stick and list, which are initialised from it in order of declaration.
    TestApp app = TestApp::WithScene(Scene);
    Joystick& stick = app.Find<Joystick>("Stick");
    ScrollView& list = app.Find<ScrollView>("List");

private:
    std::vector<std::string> _clicks;
};

TEST_F(TouchTest, TheTopmostThingTakesATouch) {
    Tap(At("Shop"));
    EXPECT_THAT(TakeClicks(), ElementsAre("Shop"));
    EXPECT_EQ(Ui::TouchTarget(At("Two")), &stick.Owner()) << "it is clipped there";

    app.Find("Window").SetActive(true);
    Tap(At("Quest"));
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_FALSE(stick.FindFreePoint());

    // Quest has a canvas of its own, so order 6 lifts it alone above the Window's 5, and Shop
    // stays covered.
    app.Find<Canvas>("Quest").SetSortingOrder(6);
    Tap(At("Quest"));
    Tap(At("Shop"));
    EXPECT_THAT(TakeClicks(), ElementsAre("Quest"));

    app.Find("Window").SetActive(false);
    // A group that is not interactable still takes the touch and swallows it. Only with blocking
    // off as well does the touch reach Stick below.
    app.Find<CanvasGroup>("Group").SetInteractable(false);
    Tap(At("Quest"));
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_EQ(Ui::TouchTarget(At("Quest")), &app.Find("Quest"));
    app.Find<CanvasGroup>("Group").SetBlocksTouches(false);
    EXPECT_EQ(Ui::TouchTarget(At("Quest")), &stick.Owner());
}

TEST_F(TouchTest, AnInterruptedPressIsNoClick) {
    // Taken before the interruptions, since they scale the button to nothing and finally destroy
    // it.
    const Vec2 point = At("Shop");
    Object& shop = app.Find("Shop");
    const auto interrupt = [&](const Action& interruption) {
        Send(Began, point);
        interruption();
        Send(Ended, point);
        EXPECT_THAT(TakeClicks(), IsEmpty());
    };
    interrupt([&] { Send(Ended, At("Quest")); });
    interrupt([] { Input::CancelTouches(); });
    interrupt([&] { shop.SetActive(false), shop.SetActive(true); });
    interrupt([&] { app.Find("Window").SetActive(true); });
    app.Find("Window").SetActive(false);
    interrupt([&] { shop.SetLocalScale(Vec3(0)); });
    shop.SetLocalScale(Vec3(1));
    interrupt([&] { shop.Get<Button>()->SetInteractable(false); });
    shop.Get<Button>()->SetInteractable(true);
    interrupt([&] { shop.Destroy(), app.Step(); });
}

TEST_F(TouchTest, AButtonThatClosesItsWindowIsClickedOnlyOnce) {
    Button& shop = app.Find<Button>("Shop");
    shop.Listen(shop.Clicked, [&] { app.Find("Group").Destroy(); });
    // All four touches are queued before the one frame, so the second press is handled after the
    // first click has destroyed Group.
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) Input::Post(Touch{0, phase, At("Shop")});
    app.Step();
    EXPECT_THAT(TakeClicks(), ElementsAre("Shop"));
}

TEST_F(TouchTest, TheJoystickFollowsOneFingerWhileAnotherTaps) {
    const Vec2 start = stick.FindFreePoint().value();
    Drag(start, start + stick.DragFor({0.5f, -0.25f}));
    Tap(At("Shop"), 1);
    Tap(start + Vec2(100, 0), 1);
    EXPECT_THAT(TakeClicks(), ElementsAre("Shop"));
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4);
    EXPECT_NEAR(stick.Vertical(), -0.25f, 1e-4);
    // The reach of 100 units is 50 pixels, so (0.5, -0.25) moves the knob by (25, -12.5).
    EXPECT_LT(glm::distance(At("Knob"), start + Vec2(25, -12.5f)), 0.01f);

    stick.Clear();
    app.Step();
    EXPECT_EQ(stick.Horizontal(), 0);
    // Finger 0 was never lifted, so its next move takes the stick up again from the same start.
    // The offset (-300, 400) is 500 long, far past the reach, and is cut to unit length: -300 /
    // 500 = -0.6.
    Send(Moved, start + Vec2(-300, 400));
    EXPECT_NEAR(stick.Horizontal(), -0.6f, 1e-4);

    app.App().SetFocus(false);
    app.Step();
    EXPECT_EQ(stick.Horizontal(), 0);
    EXPECT_FALSE(app.Find("Base").IsActive());
}

TEST_F(TouchTest, ADragScrollsInsteadOfClickingAndGlidesUntilCaught) {
    float reported = 1;
    list.Listen(list.Scrolled, [&](Vec2 position) { reported = position.y; });
    const Vec2 start = At("One");
    // Five pixels are too few to count as a drag, so the button still clicks and Scrolled stays
    // silent.
    Drag(start, start + Vec2(0, 5));
    Send(Ended, start + Vec2(0, 5));
    EXPECT_THAT(TakeClicks(), ElementsAre("One"));
    EXPECT_EQ(reported, 1);

    Drag(start - Vec2(0, 80), start + Vec2(0, 80));
    Send(Ended, start + Vec2(0, 80));
    const float released = reported;
    app.Step(10);
    EXPECT_LT(released, 0.9f);
    EXPECT_LT(reported, released - 0.05f);

    // This press stops the glide and is used up by doing so, hence no click on the cell under it.
    Tap(start);
    const float caught = reported;
    app.Step(10);
    EXPECT_EQ(reported, caught);
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(TouchTest, AListSpringsBackFromAPullButCodePlacesItAtOnce) {
    const auto gapAtTop = [&] { return list.Rectangle().ScreenRect().max.y - list.Content().ScreenRect().max.y; };
    Drag(At("One"), At("One") - Vec2(0, 200));
    // A pull of 200 pixels opens a gap of less than half that, as the list resists beyond its
    // edge.
    EXPECT_GT(gapAtTop(), 20);
    EXPECT_LT(gapAtTop(), 100);
    Send(Ended, {});
    app.Run(1.5);
    EXPECT_NEAR(gapAtTop(), 0, 0.01);

    list.SetNormalisedPosition({0, 0.25f});
    // At 0.25 from the bottom, 0.75 * 2000 = 1500 units lie above the view, which is 750 pixels.
    EXPECT_NEAR(gapAtTop(), -750, 0.01);
    list.Content().Owner().SetLocalPosition({0, -1350, 0});
    app.Step();
    EXPECT_NEAR(gapAtTop(), 0, 0.01);
}

}  // namespace
