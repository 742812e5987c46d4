/*
 * Small helpers are checked here one by one: weighted and random picks, a progress routine, cone
 * geometry and a timer that can pause. Most cases compare with values worked out by hand, and only
 * the weighted pick needs a tolerance for chance.
 */
#include <gmock/gmock.h>

#include "game/framework/ConeHelper.h"
#include "game/framework/Helper.h"
#include "game/framework/WaitTimeLogic.h"
#include "support/TestApp.h"

namespace game {
namespace {

struct Weighted {
    float GetWeight() const { return weight; }
    float weight;
};

TEST(Helper, PicksByWeightAndFallsBackToTheLast) {
    const test::TestApp app;
    const std::vector<Weighted> items{{2}, {0}, {1}};
    std::array<int, 3> picks{};
    // The pick is a pointer into the vector itself, so subtracting data() gives its index. With
    // weights 2, 0 and 1 the first item should get two thirds of 3000 draws.
    for (int draw = 0; draw < 3000; ++draw) ++picks.at(Helper::GetRandomByWeight(items) - items.data());
    EXPECT_NEAR(picks[0], 2000, 100);
    EXPECT_EQ(picks[1], 0);

    const std::vector<Weighted> weightless{{0}, {0}};
    EXPECT_EQ(Helper::GetRandomByWeight(weightless), &weightless.back());
    EXPECT_EQ(Helper::GetRandomByWeight(std::vector<Weighted>()), nullptr);
    EXPECT_EQ(*Helper::RandomExcept(std::vector{1, 2, 1}, 1), 2);
    EXPECT_THAT(Helper::Shuffle(std::vector{1, 2, 3}), testing::UnorderedElementsAre(1, 2, 3));
}

TEST(Helper, ProgressRunsFromEndToEnd) {
    test::TestApp app;
    Component& runner = Object::Create("Runner").Add<Component>();
    std::vector<float> seen;
    // Both ends are compared exactly: 1 and 0 must be reported themselves, however the steps
    // divide the 0.04 seconds.
    runner.StartRoutine(Helper::CrtDown(0.04f, [&](float progress) { seen.push_back(progress); }));
    app.Run(1);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(seen, std::greater()));

    // The value 3 lies a quarter of the way from 2 to 6. A range without length gives 0 and not a
    // division by zero.
    EXPECT_EQ(Helper::GetLerpDelta(3, 2, 6), 0.25f);
    EXPECT_EQ(Helper::GetLerpDelta(10, 10, 10), 0);
}

TEST(ConeHelper, TheTriangleMatchesTheCone) {
    // The triangle takes the full angle of 90 degrees, while the cone below takes the half, 45. At
    // length 4 the sides are therefore 4 away: x is 1 ± 4 and z is 3 + 4.
    const TriangleData triangle = ConeHelper::GetConeTriangleData({1, 2, 3}, Axis::Forward, 4, 90);
    EXPECT_LT(glm::distance(triangle.Point2, Vec3(5, 2, 7)), 1e-4);
    EXPECT_LT(glm::distance(triangle.Point3, Vec3(-3, 2, 7)), 1e-4);

    const auto inside = [](Vec3 point) { return ConeHelper::IsPointInsideCone(point, {}, Axis::Forward, 45, 4); };
    EXPECT_TRUE(inside({}));
    // At z 2 the cone reaches to x 2, so 1.9 is in and 2.1 is out. The tip counts as inside, the
    // full length of 4 doesn't.
    EXPECT_TRUE(inside({1.9f, 0, 2}));
    EXPECT_FALSE(inside({2.1f, 0, 2}));
    EXPECT_FALSE(inside({0, 0, 4}));
}

TEST(WaitTimeLogic, PausesWithEndAndFiresOnce) {
    WaitTimeLogic wait;
    int ends = 0;
    const Action onEnd = [&] { ++ends; };
    wait.Start(2);
    EXPECT_TRUE(wait.TryUpdateWait(1.5f, onEnd));
    // End only pauses: the update after it adds no time, and Start without a length goes on from
    // 1.5 of 2 seconds, which is 0.75. The update that completes the wait still returns true.
    wait.End();
    EXPECT_FALSE(wait.TryUpdateWait(1, onEnd));
    wait.Start();
    EXPECT_EQ(wait.GetProgress(), 0.75f);
    EXPECT_TRUE(wait.TryUpdateWait(0.5f, onEnd));
    EXPECT_FALSE(wait.TryUpdateWait(1, onEnd));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wait.MaxWaitTime(), 0);
}

}  // namespace
}  // namespace game
