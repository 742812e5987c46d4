/*
 * Checks how routines, delayed calls and tweens pass time, frame by frame, in a TestApp that the
 * tests advance with Step and Run. Runner notes the frame number at the points its routine
 * reaches, so the lengths of the waits can be read from that list. The tween tests look at a
 * string of call names and at the pose of the object instead. Setting the time scale to 0
 * separates the two clocks: frames and real time go on while scaled time stands still.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;

struct Runner : Component {
    Routine Outer() {
        frames.push_back(Time::Frame());
        co_await NextFrame();
        frames.push_back(Time::Frame());
        // The 100 characters outgrow the inline buffer of common std::string implementations, so
        // the argument owns heap memory that has to last in Inner's coroutine frame through the
        // wait.
        Routine inner = Inner(std::string(100, 'x'));
        co_await inner;
        frames.push_back(Time::Frame());
        co_await RealSeconds(1);
        frames.push_back(Time::Frame());
    }

    Routine Inner(std::string /*owned*/) {
        co_await Seconds(0.5f);
        // Read after the wait, so a test can still set it while Inner is suspended.
        if (fails) throw std::runtime_error("tripped");
    }

    std::vector<std::int64_t> frames;
    bool fails = false;
};

TEST(Routine, WaitsFramesScaledTimeRealTimeAndOtherRoutines) {
    TestApp app;
    Runner& runner = Object::Create("Runner").Add<Runner>();
    const Task task = runner.StartRoutine(runner.Outer());
    app.Step();
    Time::SetScale(0);
    app.Step(10);
    Time::SetScale(1);
    app.Step(30);
    Time::SetScale(0);
    EXPECT_TRUE(task.IsRunning());
    app.Run(2);
    // Thirty scaled frames make the 0.5 s, so a second has 60. Inner starts at frame 1, the ten
    // frames at scale 0 do not count, and it ends at 1 + 10 + 30 = 41. The real second then passes
    // at scale 0, up to 41 + 60 = 101.
    EXPECT_THAT(runner.frames, ElementsAre(0, 1, 41, 101));
    EXPECT_FALSE(task.IsRunning());
}

TEST(Routine, EndsForGoodWhenSwitchedOffStoppedOrBroken) {
    const std::vector<std::function<void(Runner&, Task&)>> endings{
        [](Runner& runner, Task&) {
            runner.Owner().SetActive(false);
            runner.Owner().SetActive(true);
        },
        [](Runner&, Task& task) { task.Stop(); },
        [](Runner& runner, Task&) { runner.fails = true; },
    };
    for (const auto& end : endings) {
        TestApp app;
        Runner& runner = Object::Create("Runner").Add<Runner>();
        Task task = runner.StartRoutine(runner.Outer());
        app.Step(5);
        // At frame 5 Outer is waiting for Inner, which would wake at frame 31. The run of three
        // seconds would take a surviving routine to its end, so a list still at 0 and 1 shows that
        // it never resumed.
        end(runner, task);
        app.Run(3);
        EXPECT_THAT(runner.frames, ElementsAre(0, 1));
        EXPECT_EQ(app.Log().TakeErrors().size(), runner.fails ? 1 : 0);
    }
}

TEST(Tween, CallsAndTweensGoOnWhileSwitchedOffAndDieWithTheirObject) {
    TestApp app;
    Object& object = Object::Create("Box");
    Runner& runner = object.Add<Runner>();
    std::string calls;
    runner.CallAfter(0.5f, [&] { calls += "call "; });
    runner.CallAfter(2, [&] { calls += "late call "; });
    // InQuad has covered 0.5 * 0.5 = 0.25 of the way at half time, hence x = 1 after half a
    // second.
    Tween::Move(object, {4, 0, 0}, 1).Eased(Ease::InQuad).Then([&] { calls += "moved "; });
    Tween::Delay(object, 2, [&] { calls += "late tween "; });
    object.SetActive(false);

    app.Run(0.5);
    EXPECT_NEAR(object.Position().x, 1, 1e-4);
    app.Run(0.5);
    EXPECT_EQ(object.Position().x, 4);
    object.Destroy();
    app.Run(2);
    EXPECT_EQ(calls, "call moved ");
}

TEST(Tween, LoopsOnUnscaledTimeUntilCancelled) {
    TestApp app;
    Object& object = Object::Create("Dial");
    Time::SetScale(0);
    const Tween turn = Tween::Rotate(object, Axis::Up, 40, 1).Loop().Unscaled();
    // Runs on scaled time, which stands still here, and is cancelled before the scale returns to
    // 1, so the object keeps its size.
    Tween::Scale(object, Vec3(2), 1);

    app.Run(1.25);
    EXPECT_NEAR(Yaw(object.Rotation()), 10, 0.01);
    // The loop is a quarter into its second turn, at 0.25 * 40 = 10 degrees. A new target keeps
    // that progress, so at one half the angle is 0.5 * 80 = 40.
    turn.SetTarget(80);
    app.Run(0.25);
    Tween::CancelAll(object);
    Time::SetScale(1);
    app.Run(0.25);
    EXPECT_NEAR(Yaw(object.Rotation()), 40, 0.01);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace engine
