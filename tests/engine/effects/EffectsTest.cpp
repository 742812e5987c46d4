/*
 * Runs particles, lines and lightning in small scenes and checks them by counting live particles
 * or by measuring what they draw. Emitters join the world as their objects become active, emit and
 * age as the app steps, and hand their vertices to a DrawList, whose extent shows place and size.
 * Randomness is shared state: tests that compare draws seed it first, and the order in which
 * emitters take their numbers matters.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticleSystem.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;

// Finds the object by name in the current scene, so an app must be alive, and counts the particles
// that have not yet died.
std::size_t Count(std::string_view emitter) {
    return TestApp::Find(emitter).Get<ParticleEmitter>()->Particles().size();
}

DrawList Drawn(const Drawable& drawable) {
    DrawList list;
    drawable.Draw({.position = {0, 0, -100}}, list);
    return list;
}

/// The extent of what was drawn, seen along z.
Rect Extent(const DrawList& list) {
    // Starts inside out, so the first vertex sets both corners. A list without vertices leaves it
    // so.
    Rect extent{Vec2(1e9f), Vec2(-1e9f)};
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        extent = {glm::min(extent.min, Vec2(vertex.position)), glm::max(extent.max, Vec2(vertex.position))};
    }
    return extent;
}

TEST(Particles, AreEmittedAlikeAtAnyFrameRateAndLeavePlayAlone) {
    // Each case runs for 2.05 s, and a lifetime of 9 lets none die. A rate of 25 over 0.5 s makes
    // 12.5, so 12 whole ones. The loop of 0.45 s starts five times, which gives 10 from its
    // bursts, and 5 a second for 2.05 s gives 10 more: the fraction left at the end of a round
    // must carry over, or there would be 19. The last case meets the cap of 1000.
    const std::pair<std::string, int> cases[] = {{"burst: 7", 7},
                                                 {"burst: 7, delay: 3", 0},
                                                 {"rate: 25, duration: 0.5, delay: 0.25", 12},
                                                 {"burst: 2, rate: 5, duration: 0.45, loop: true", 20},
                                                 {"rate: 1e30, loop: true", 1000}};
    for (const auto& [settings, expected] : cases) {
        for (const int frames : {21, 300}) {
            TestApp app = TestApp::WithScene("- { name: Fx, particles: { lifetime: 9, " + settings + " } }");
            for (int frame = 0; frame < frames; ++frame) app.App().Step(2.05 / frames);
            EXPECT_EQ(Count("Fx"), expected) << settings << " in " << frames;
            // The play's stream must still stand at its first number after seed 1. Had emitting
            // drawn from it, this number would be a later one.
            const std::uint64_t next = Random().Bits();
            SeedRandom(1);
            EXPECT_EQ(next, Random().Bits());
        }
    }
}

TEST(Particles, PartsPlayAndStopWithTheirParent) {
    TestApp app = TestApp::WithScene(R"(
- name: Fx
  autoplay: false
  particles: { burst: 3, lifetime: 0.5 }
  children: [{ name: Smoke, particles: { rate: 60, loop: true, lifetime: [0.5, 1] } }]
)");
    ParticleSystem& effect = app.Find<ParticleSystem>("Fx");
    app.Step(5);
    // The child has no autoplay setting of its own, yet it waits with its parent.
    EXPECT_EQ(Count("Fx") + Count("Smoke"), 0u);
    EXPECT_FALSE(effect.Bounds());
    EXPECT_EQ(effect.Duration(), 2);

    effect.Play();
    // A second Play must not add a second burst: three particles are expected below, not six.
    effect.Play();
    effect.Owner().SetPosition({4, 0, 0});
    app.Step(10);
    EXPECT_EQ(Count("Fx"), 3u);
    EXPECT_NEAR(effect.Bounds()->centre.x, 4, 1e-4f);

    effect.Stop();
    app.Step(10);
    // Ten frames at 60 a second made about ten. The ten frames after Stop add none, and none has
    // died yet, as the shortest life is 0.5 s.
    EXPECT_NEAR(Count("Smoke"), 10, 1);
    app.Run(1);
    EXPECT_EQ(Count("Fx") + Count("Smoke"), 0u);
}

// Only the emitters with work are visited each frame, but in the order in which all the running ones joined, whatever
// the order in which they were started: emitting draws random numbers, so each must draw the same ones.
TEST(Particles, DrawInTheOrderInWhichTheyJoinedAfterAnyIdleSpell) {
    // Speeds are random, so the velocities show which random numbers an emitter drew.
    const auto particlesOf = [](std::string_view name) {
        std::vector<Vec3> velocities;
        for (const ParticleEmitter::Particle& particle : TestApp::Find(name).Get<ParticleEmitter>()->Particles()) {
            velocities.push_back(particle.velocity);
        }
        return velocities;
    };
    const std::string effect = "autoplay: false, particles: { burst: 2, speed: [1, 5], lifetime: [0.2, 0.4] }";
    const auto scene = [&](std::string_view first, std::string_view second, std::string_view third) {
        return fmt::format("[{{ name: {0}, {3} }}, {{ name: {1}, {3} }}, {{ name: {2}, {3} }}]", first, second, third,
                           effect);
    };

    // Three alike, joining as A, C, B and started in that order: each takes its draws in that order.
    std::vector<Vec3> expected[3];
    {
        TestApp plain = TestApp::WithScene(scene("A", "C", "B"));
        SeedRandom(7);
        for (const std::string_view name : {"A", "C", "B"}) plain.Find<ParticleSystem>(name).Play();
        plain.Step();
        expected[0] = particlesOf("A");
        expected[1] = particlesOf("B");
        expected[2] = particlesOf("C");
    }
    ASSERT_EQ(expected[0].size(), 2u);
    // If two emitters drew alike, the comparisons below could not tell one order from another.
    EXPECT_NE(expected[0], expected[1]);

    TestApp app = TestApp::WithScene(scene("A", "B", "C"));
    // A plays out and falls idle; B joins again, after C.
    app.Find<ParticleSystem>("A").Play();
    app.Run(1);
    ASSERT_EQ(Count("A"), 0u);
    // Leaving and joining again puts B at the end, so the order is now A, C, B, as in the plain
    // scene.
    app.Find("B").SetActive(false);
    app.Find("B").SetActive(true);

    SeedRandom(7);
    // The starting order differs from the joining order on purpose. With the same seed, each must
    // still draw what its namesake drew in the plain scene.
    for (const std::string_view name : {"B", "C", "A"}) app.Find<ParticleSystem>(name).Play();
    app.Step();
    EXPECT_EQ(particlesOf("A"), expected[0]);
    EXPECT_EQ(particlesOf("B"), expected[1]);
    EXPECT_EQ(particlesOf("C"), expected[2]);
}

TEST(Particles, TakeTheObjectsScaleAndFollowItOnlyWhenLocal) {
    for (const bool local : {false, true}) {
        TestApp app = TestApp::WithScene(fmt::format(
            "- {{ name: Fx, scale: 2, particles: {{ burst: 1, size: 1, lifetime: 9, gravity: 2, local: {} }} }}",
            local));
        // The burst is already out when the scene is ready, so only local particles come along to
        // x 10.
        app.Find("Fx").SetPosition({10, 0, 0});
        app.Run(1);
        const Rect extent = Extent(Drawn(app.Find<ParticleSystem>("Fx")));
        EXPECT_NEAR(extent.Size().x, 2, 1e-3f);
        EXPECT_NEAR(extent.Centre().x, local ? 10 : 0, 1e-3f);
        // Gravity 2 for one second makes a fall of 2 · 1² / 2 = 1, and the object's scale doubles
        // it.
        EXPECT_NEAR(extent.Centre().y, -2, 0.05f);
    }
}

TEST(Particles, OnlyThoseOfTheInterfaceRunInAPause) {
    TestApp app = TestApp::WithScene(R"(
- { name: World, particles: { burst: 1 } }
- { name: Screen, Canvas: {}, children: [{ name: Confetti, uiParticles: { burst: 1 } }] }
)");
    EXPECT_EQ(Count("Confetti"), 1u);
    Time::SetScale(0);
    // One second of real time outlasts the confetti, while the particle of the world does not age.
    app.Run(1);
    EXPECT_EQ(Count("World"), 1u);
    EXPECT_EQ(Count("Confetti"), 0u);
}

TEST(LineRenderer, SpansItsPointsAndRepeatsItsTexture) {
    TestApp app =
        TestApp::WithScene("- { name: Beam, LineRenderer: { width: 1, textures: { Main: { sprite: dot } } } }",
                           {{"dot.svg", R"(<svg viewBox="0 0 8 8"><circle r="4"/></svg>)"}});
    LineRenderer& line = app.Find<LineRenderer>("Beam");
    EXPECT_FALSE(line.Bounds());
    line.SetPoints({0, 0, 0}, {4, 0, 0});
    line.SetTextureScale("Main", {4, 1});
    // A texture that the line does not have must change nothing: the last corner still shows the
    // scale of 4.
    line.SetTextureScale("Absent", {9, 9});
    const DrawList list = Drawn(line);
    EXPECT_EQ(Extent(list), (Rect{{0, -0.5f}, {4, 0.5f}}));
    EXPECT_EQ(list.Vertices().back().uv, Vec2(4, 1));
}

TEST(LightningBolt, FollowsItsEndsAndOutlivesThem) {
    TestApp app = TestApp::WithScene("[{ name: Bolt, LightningBolt: { width: 0.01 } }, { name: From }, { name: To }]");
    LightningBolt& bolt = app.Find<LightningBolt>("Bolt");
    EXPECT_FALSE(bolt.Bounds());
    bolt.SetEnds(app.Find("From"), app.Find("To"));
    app.Find("To").SetPosition({5, 0, 0});
    // The end is moved and destroyed before a frame has run, and the bolt must still reach its
    // last place, x 5.
    app.Find("To").Destroy();
    app.Step(10);
    const Rect extent = Extent(Drawn(bolt));
    EXPECT_NEAR(extent.min.x, 0, 0.01f);
    EXPECT_NEAR(extent.max.x, 5, 0.01f);
    // The bolt is only 0.01 wide, so this height can come only from its kinks.
    EXPECT_GT(extent.Size().y, 0.1f);
}

}  // namespace
}  // namespace engine
