#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Math, RotationsAreLeftHanded) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5);
    EXPECT_LT(glm::distance(Euler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5);
    EXPECT_NEAR(Yaw(Euler({30, -20, 10})), 340, 1e-3);
    for (const Vec3& direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), Axis::Up}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * Axis::Forward, Normalised(direction)), 1e-5);
    }
}

// Animated parts are turned by `Euler` every frame, and a part whose rest is no turn takes the turn as it stands, with
// no product by its rest: both must give what the general product gives, down to the sign of a zero.
TEST(Math, EulerAnglesTurnAboutUpThenRightThenForwardToTheBit) {
    std::vector<Vec3> angles{Vec3(30, -20, 10), Vec3(0, 0, 0),  Vec3(0, 45, 0),
                             Vec3(-65, 0, 14),  Vec3(0, 0, -4), Vec3(361, 720, -0.5f)};
    RandomStream random(3);
    for (int draw = 0; draw < 3000; ++draw) {
        // Each angle is often none, to try every pattern of turns, and sometimes beyond half a turn.
        const auto angle = [&] { return random.Value() < 0.4f ? 0.0f : random.Range(-400.0f, 400.0f); };
        angles.emplace_back(angle(), angle(), angle());
    }
    const auto same = [](const Quat& first, const Quat& second) {
        return std::memcmp(&first, &second, sizeof(Quat)) == 0;
    };
    for (const Vec3& degrees : angles) {
        const Quat turned =
            AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
        const Quat euler = Euler(degrees);
        EXPECT_TRUE(same(euler, turned)) << degrees.x << " " << degrees.y << " " << degrees.z;
        EXPECT_TRUE(same(Quat() * euler, euler)) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
}

TEST(Curve, HoldsItsEndsAndNeverOvershootsAKey) {
    const Curve smooth({{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}}, true);
    EXPECT_EQ(smooth(-1), 0);
    EXPECT_EQ(smooth(3), 0);
    EXPECT_FLOAT_EQ(smooth(0.1f), 1);
    for (int step = 0; step < 100; ++step) EXPECT_LE(smooth(step / 100.0f), smooth((step + 1) / 100.0f));
    EXPECT_FLOAT_EQ(Curve({{1, 10}, {3, 20}}, false)(1.5f), 12.5f);
}

TEST(Random, WholeRangesLeaveOutTheirEnd) {
    RandomStream random(5);
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) ++counts[random.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3);
    for (int value = -1; value < 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
