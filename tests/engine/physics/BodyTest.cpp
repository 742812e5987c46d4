/*
 * Runs small scenes through a TestApp and checks where a moving body ends up. Yard builds a floor
 * with its top at y = 0 and a Player standing on it, a test sets the velocity that the Driver
 * feeds to the body at each physics step, the app runs, and PlayerIsAt compares the position. Each
 * case builds its own app, so nothing carries over.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/scene/SceneFields.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;

struct Driver : Component {
    void PhysicsStep(float delta) override { Get<Body>()->MovePosition(Position() + velocity * delta); }
    Vec3 velocity;
};
REGISTER_KIND(Driver);

TestApp Yard(const std::string& objects = "", const std::string& extra = "") {
    // extra continues the Player's own flow mapping, where YAML allows the trailing comma that an
    // empty one leaves; objects must be whole list items that start at the left margin.
    return TestApp::WithScene(fmt::format(R"(
- {{ name: Floor, position: [0, -0.5, 0], BoxCollider: {{ size: [40, 1, 40] }} }}
- {{ name: Player, Driver: {{}}, Body: {{}}, centre: [0, 1, 0], {} }}
{})",
                                          extra, objects));
}

testing::AssertionResult PlayerIsAt(Vec3 expected, float tolerance = 0.06f) {
    const Vec3 actual = TestApp::Find("Player").Position();
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is at [{}, {}, {}]", actual.x, actual.y, actual.z);
}

TEST(Body, WalksAmongSolids) {
    const std::string fence = "- { position: [0, 1, 2], BoxCollider: { size: [30, 2, 0.02] } }\n";
    // The ends follow from a body radius of 0.5: the fence's near face is at 1.99, so the body
    // stops at 1.49. The lip's top at 0.25 is climbed, the kerb's at 0.35 is not. The ramp gives 3
    // * tan 30 = 1.732 at 3 units past its middle.
    const struct {
        std::string name;
        std::string objects;
        Vec3 velocity;
        Vec3 end;
    } cases[] = {
        {"slides along a wall", fence, {3, 0, 4}, {3, 0, 1.49f}},
        {"never tunnels", fence, {0, 0, 900}, {0, 0, 1.49f}},
        {"rests in a corner",
         fence + "- { position: [1.5, 1, 0], BoxCollider: { size: [1, 2, 9] } }",
         {4, 0, 4},
         {0.5f, 0, 1.49f}},
        {"steps over a lip", "- { position: [0, 0, 5], BoxCollider: { size: [4, 0.5, 4] } }", {0, 0, 5}, {0, 0.25f, 5}},
        {"is stopped by a kerb",
         "- { position: [0, 0, 5], BoxCollider: { size: [4, 0.7, 4] } }",
         {0, 0, 5},
         {0, 0, 2.5f}},
        {"climbs a ramp",
         "- { position: [0, 0, 2], rotation: [-30, 0, 0], BoxCollider: { size: [4, 0, 12] } }",
         {0, 0, 5},
         {0, 1.732f, 5}},
        {"does not fit through a narrow gap",
         "- { position: [0.95, 1, 3], CapsuleCollider: {} }\n- { position: [-0.95, 1, 3], CapsuleCollider: {} }",
         {0, 0, 5},
         {0, 0, 2.72f}},
        {"ignores triggers", "- { position: [0, 1, 2], BoxCollider: { trigger: true } }", {0, 0, 5}, {0, 0, 5}},
    };
    for (const auto& [name, objects, velocity, end] : cases) {
        auto app = Yard(objects);
        app.Find<Driver>("Player").velocity = velocity;
        app.Run(1);
        EXPECT_TRUE(PlayerIsAt(end)) << name;
    }
}

TEST(Body, FallsUnlessKinematic) {
    auto app = Yard();
    app.Find("Player").SetPosition({5, 80, 5});
    app.Find<Body>("Player").SetKinematic(true);
    app.Run(1);
    EXPECT_TRUE(PlayerIsAt({5, 80, 5}, 0));
    app.Find<Body>("Player").SetKinematic(false);
    app.Run(4);
    EXPECT_TRUE(PlayerIsAt({5, 0, 5}, 1e-4f));
    // The floor ends at x = 20, which the body passes in about two of the four seconds; the rest
    // is for falling.
    app.Find<Driver>("Player").velocity = {8, 0, 0};
    app.Run(4);
    EXPECT_LT(app.Find("Player").Position().y, -20);
}

TEST(Body, LeavesABuildingThatAppearsButNotThroughTheFence) {
    for (const int frames : {1, 40}) {
        // Full size, the house spans x from -2.5 to 3.5 and z from -3.3 to 0.7. The shortest way
        // out is forward to z = 1.2, but the fence's face at 0.85 stops the Player at 0.35, so it
        // must leave at x = -2.5 - 0.5 = -3.
        auto app = Yard(R"(
- { position: [0, 1, 0.9], BoxCollider: { size: [30, 2, 0.1] } }
- { name: House, scale: 0, position: [0.5, 0, -1.3], BoxCollider: { size: [6, 3, 4], centre: [0, 1.5, 0] } }
)");
        for (int frame = 1; frame <= frames; ++frame) {
            app.Find("House").SetLocalScale(Vec3(static_cast<float>(frame) / static_cast<float>(frames)));
            app.Step();
        }
        const Vec3 position = app.Find("Player").Position();
        EXPECT_NEAR(position.x, -3, 0.2) << frames;
        EXPECT_LT(position.z, 0.4f) << frames;
    }
}

TEST(Body, IsNotPushedThroughAWallByOneThatWalks) {
    auto app = Yard(R"(
- { position: [0, 1, 1], BoxCollider: { size: [30, 2, 0.02] } }
- { name: Giant, position: [0, 0, -4], Body: { kinematic: true }, Driver: {}, radius: 2, height: 5, centre: [0, 1, 0] }
)");
    // After a second the giant stands at z = 0 and would need the Player at 2.5, but the wall's
    // face at 0.99 holds it at 0.49.
    app.Find<Driver>("Giant").velocity = {0, 0, 4};
    app.Run(1);
    EXPECT_TRUE(PlayerIsAt({0, 0, 0.49f}));
}

TEST(SmoothMotion, GlidesEvenlyAtAnyDisplayRateAndShowsTeleportsAtOnce) {
    for (const double rate : {144.0, 50.0}) {
        auto app = Yard("", "SmoothMotion: {}");
        Object& player = app.Find("Player");
        player.Get<Driver>()->velocity = {0, 0, 6};
        app.Step(2);
        for (int frame = 0; frame < 30; ++frame) {
            const float before = player.Position().z;
            // Each frame must show 6 / rate of movement, 0.12 at a rate of 50, however the physics
            // steps fall within it.
            app.App().Step(1 / rate);
            ASSERT_NEAR(player.Position().z - before, 6 / rate, 1e-3) << frame;
        }
        player.SetPosition({1, 0, player.Position().z});
        app.App().Step(1 / rate);
        // Compared exactly, as any blending from the old x of 0 would show less than 1.
        EXPECT_EQ(player.Position().x, 1);
    }
}

}  // namespace
}  // namespace engine
