/*
 * Checks which colliders are told that they touch, when they are told, and what spatial queries
 * answer. Feeler is the probe: its handlers write down each enter and exit and keep the set of
 * what is touched now, and a test empties the record with Take after a change and a step. Loading
 * through WithScene already delivers the first enters; later changes are heard only when the app
 * steps. Two random tests compare the sets with a check of every pair by Volume::Touches. Queries,
 * by contrast, must see a move at once, without a step.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSpace.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Records contacts as "+Name" and "-Name" in the order heard, and checks on the way that enters
// and exits pair up. Its mask comes from the scene through Describe.
struct Feeler : Component {
    void Describe(Fields& fields) override { fields.Add("mask", mask); }
    void OnContactEnter(Collider& other) override {
        heard.push_back("+" + other.Name());
        EXPECT_TRUE(touching.insert(&other).second) << "a second enter";
        // Runs last, since the hook may switch off, move or destroy any collider, this one
        // included.
        if (onContact) onContact(other);
    }
    void OnContactExit(Collider& other) override {
        heard.push_back("-" + other.Name());
        EXPECT_EQ(touching.erase(&other), 1u) << "an exit without an enter";
        // An exit caused by destruction must arrive before the other object's OnDestroy has run.
        // Others without a Feeler pass unchecked.
        EXPECT_FALSE(other.Get<Feeler>() && other.Get<Feeler>()->destroyed);
        if (onContact) onContact(other);
    }
    void OnDestroy() override { destroyed = true; }
    // Leaves the record empty, so each call returns just what was heard since the last one;
    // touching is kept.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    LayerMask mask;
    std::vector<std::string> heard;
    std::set<const Collider*> touching;
    std::function<void(Collider&)> onContact;
    bool destroyed = false;
};
REGISTER_KIND(Feeler);

const std::string zoneAndUnit = R"(
- { name: Unit, Feeler: {}, CapsuleCollider: {} }
- { name: Zone, Feeler: {}, SphereCollider: { radius: 2, trigger: true } }
)";

// A pair needs listing on one side only: Zone lists Unit, and both hear of each other. Zone meets
// neither itself nor Default, and Mist meets nothing.
const test::Files layers{
    {"resources/PhysicsLayers.yaml", "PhysicsLayers: { meets: { Unit: [Default], Zone: [Unit], Mist: [] } }"}};

TEST(Contacts, ASceneReplacedBeforeTheFirstStepLeavesNoColliders) {
    TestApp app({{"scenes/First.yaml", zoneAndUnit}, {"scenes/Second.yaml", "- name: Nothing"}});
    World& world = World::Current();
    world.LoadScene("First");
    world.LoadScene("Second");
    world.LoadRequestedScenes();
    // A cast of length 0 is an overlap test: radius 5 about the origin would find First's Unit and
    // Zone if they were left behind.
    EXPECT_THAT(Physics::SphereCast({}, 5, Axis::Up, 0), IsEmpty());
}

TEST(Contacts, TheSideThatRemainsGetsAnExitEvenWhileTimeStands) {
    const std::map<std::string, std::function<void(Object&)>> ways{
        {"collider off", [](Object& unit) { unit.Get<Collider>()->SetEnabled(false); }},
        {"object off", [](Object& unit) { unit.SetActive(false); }},
        {"destroyed", [](Object& unit) { unit.Destroy(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        auto app = TestApp::WithScene(zoneAndUnit);
        auto& zone = app.Find<Feeler>("Zone");
        app.Step(3);
        EXPECT_THAT(zone.Take(), ElementsAre("+Unit"));
        Time::SetScale(0);
        leave(app.Find("Unit"));
        // Nothing is told at the moment of leaving; the exit waits for the next step, which
        // delivers it though the time scale is 0.
        EXPECT_THAT(zone.Take(), IsEmpty());
        app.Step();
        EXPECT_THAT(zone.Take(), ElementsAre("-Unit"));
    }
}

TEST(Contacts, OffAndOnWithinAStepIsAnExitAndThenAnEnter) {
    auto app = TestApp::WithScene(zoneAndUnit);
    app.Find("Zone").SetActive(false);
    app.Find("Zone").SetActive(true);
    app.Step(2);
    // The first "+Unit" dates from loading. Both switches fall between two steps and the pair
    // touches before and after, yet the break must be heard and not cancel out.
    EXPECT_THAT(app.Find<Feeler>("Zone").Take(), ElementsAre("+Unit", "-Unit", "+Unit"));
    EXPECT_THAT(app.Find<Feeler>("Unit").Take(), ElementsAre("+Zone", "-Zone", "+Zone"));
}

TEST(Contacts, FollowParentsScalesAndSizesSetFromCode) {
    auto app = TestApp::WithScene(R"(
- { name: Unit, position: [3, 0, 0], CapsuleCollider: {} }
- { name: Holder, children: [{ name: Zone, Feeler: {}, SphereCollider: { radius: 1, trigger: true } }] }
)");
    const auto after = [&](const Action& change) {
        app.Step(2);
        change();
        app.Step();
        return app.Find<Feeler>("Zone").Take();
    };
    // The Unit's near side is at 3 - 0.5 = 2.5. The Zone reaches 1 * 3 = 3, then 0.8 * 3 = 2.4,
    // then 1 + 2.4 = 3.4, so each change crosses that line once.
    EXPECT_THAT(after([&] { app.Find("Holder").SetLocalScale(Vec3(3)); }), ElementsAre("+Unit"));
    EXPECT_THAT(after([&] { app.Find<SphereCollider>("Zone").SetRadius(0.8f); }), ElementsAre("-Unit"));
    EXPECT_THAT(after([&] { app.Find("Holder").SetPosition({1, 0, 0}); }), ElementsAre("+Unit"));
    EXPECT_THAT(after([&] { app.Find("Unit").SetPosition({50, 0, 0}); }), ElementsAre("-Unit"));
}

// An object that turns about the upright, or is put where it stands, tells its sphere or capsule that it moved though
// it has not. Its contacts must stay as they are, and still follow whatever does move.
TEST(Contacts, StayWithWhatIsToldItMovedWhereItStands) {
    auto app = TestApp::WithScene(R"(
- { name: Unit, Feeler: {}, CapsuleCollider: {} }
- { name: Zone, SphereCollider: { radius: 2, trigger: true } }
- { name: Far, position: [9, 0, 0], SphereCollider: { radius: 1, trigger: true } }
- { name: Plank, position: [0, 0, 3], BoxCollider: { size: [0.5, 1, 6], trigger: true } }
- { name: Point, active: false, SphereCollider: { radius: 0, trigger: true } }
)");
    auto& unit = app.Find<Feeler>("Unit");
    EXPECT_THAT(unit.Take(), ElementsAre("+Zone", "+Plank"));
    const auto turned = [&](float degrees) { return AngleAxis(degrees, Axis::Up); };
    // Makes the change three times, with a step after each, while the Unit turns on the spot and
    // the Zone is put where it is. A change that holds, such as moving Far to x = 1, is heard
    // once, and its two repeats must be silent.
    const auto after = [&](const Action& change) {
        for (int step = 1; step <= 3; ++step) {
            app.Find("Unit").SetRotation(turned(40.0f * static_cast<float>(step)));
            app.Find("Zone").SetPosition(app.Find("Zone").Position());
            change();
            app.Step();
        }
        return unit.Take();
    };
    EXPECT_THAT(after([] {}), IsEmpty());
    EXPECT_THAT(after([&] { app.Find("Far").SetPosition({1, 0, 0}); }), ElementsAre("+Far"));
    // The Plank runs from z = 0 to 6 and so reaches the Unit at the origin; turned by 90 degrees
    // it lies between z = 2.75 and 3.25, clear of it.
    EXPECT_THAT(after([&] { app.Find("Plank").SetRotation(turned(90)); }), ElementsAre("-Plank"));
    EXPECT_THAT(after([&] { app.Find("Plank").SetRotation({}); }), ElementsAre("+Plank"));
    EXPECT_THAT(after([&] { app.Find("Far").SetPosition({9, 0, 0}); }), ElementsAre("-Far"));
    // Switched off and on where it stood, it comes back as a new collider, and is met again.
    EXPECT_THAT(after([&] {
                    app.Find<Collider>("Zone").SetEnabled(false);
                    app.Find<Collider>("Zone").SetEnabled(true);
                }),
                ElementsAre("-Zone", "+Zone", "-Zone", "+Zone", "-Zone", "+Zone"));
    // A point at the world's middle has the volume that a new slot starts with, and is met all the same.
    EXPECT_THAT(after([&] { app.Find("Point").SetActive(true); }), ElementsAre("+Point"));
}

TEST(Contacts, NeedATriggerAndLayersThatMeet) {
    auto app = TestApp::WithScene(R"(
- { name: Unit, Feeler: {}, CapsuleCollider: { layer: Unit } }
- { name: Zone, Feeler: {}, BoxCollider: { layer: Zone, trigger: true } }
- { name: OtherZone, BoxCollider: { layer: Zone, trigger: true } }
- { name: Wall, BoxCollider: {} }
)",
                                  layers);
    // The Wall overlaps the Unit and their layers meet, but neither is a trigger. The Zone
    // overlaps OtherZone too, but their layer does not meet itself.
    EXPECT_THAT(app.Find<Feeler>("Unit").Take(), ElementsAre("+Zone", "+OtherZone"));
    EXPECT_THAT(app.Find<Feeler>("Zone").Take(), ElementsAre("+Unit"));
}

TEST(Contacts, FollowAColliderToAnotherLayer) {
    auto app = TestApp::WithScene(R"(
- { name: Unit, CapsuleCollider: { layer: Unit } }
- { name: Far, position: [9, 0, 0], CapsuleCollider: { layer: Unit } }
- { name: Zone, Feeler: {}, SphereCollider: { radius: 2, trigger: true, layer: Zone } }
)",
                                  layers);
    auto& zone = app.Find<Feeler>("Zone");
    auto& collider = app.Find<Collider>("Zone");
    const PhysicsLayer mist = *PhysicsLayers::Current().Find("Mist");
    const PhysicsLayer own = collider.Layer();
    const auto after = [&](const Action& change) {
        change();
        app.Step();
        return zone.Take();
    };
    EXPECT_THAT(zone.Take(), ElementsAre("+Unit"));
    EXPECT_THAT(after([&] { collider.SetLayer(mist); }), ElementsAre("-Unit"));
    EXPECT_THAT(after([&] { collider.SetLayer(own); }), ElementsAre("+Unit"));
    // Switched off, it takes the layer that it is to have when it comes back.
    EXPECT_THAT(after([&] {
                    collider.SetEnabled(false);
                    collider.SetLayer(mist);
                }),
                ElementsAre("-Unit"));
    EXPECT_THAT(after([&] { collider.SetEnabled(true); }), IsEmpty());
    // Both changes fall before one step, so only the final state counts: the Unit at the old
    // place, whose layer is met again, is not heard.
    EXPECT_THAT(after([&] {
                    collider.SetLayer(own);
                    app.Find("Zone").SetPosition({9, 0, 0});
                }),
                ElementsAre("+Far"));
}

TEST(Contacts, UnknownLayersAndNegativeSizesAreContentFaults) {
    // Only Unit has a row under meets here, so Ghost, Mist and Fog are unknown, though the shared
    // layers define Mist. Checking goes on past a fault: all four are logged, in this order.
    TestApp app(test::Files{
        {"resources/PhysicsLayers.yaml", "PhysicsLayers: { meets: { Unit: [Ghost] } }"},
        {"scenes/Main.yaml", "- { Feeler: { mask: [Unit, Mist] }, BoxCollider: { layer: Fog, size: -1 } }"}});
    EXPECT_FALSE(CheckContent());
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre(HasSubstr("Ghost"), HasSubstr("Mist"), HasSubstr("Fog"), HasSubstr("size")));
}

TEST(Contacts, StayTrueWhileHandlersSwitchMoveAndDestroyAtRandom) {
    const char* const kinds[] = {"SphereCollider: { radius: 1.5 }", "CapsuleCollider: {}",
                                 "BoxCollider: { size: [4, 1, 2] }"};
    std::string scene;
    // All ninety start at the origin, so loading alone brings a crowd of contacts. Shapes repeat
    // every three and triggers every two, so each shape comes both with and without a trigger.
    for (int index = 0; index < 90; ++index) {
        scene += fmt::format("- {{ rotation: [{0}, {0}0, 0], trigger: {1}, Feeler: {{}}, {2} }}\n", index,
                             index % 2 == 0, kinds[index % 3]);
    }
    auto app = TestApp::WithScene(scene);
    const auto all = [] { return World::Current().FindAll<Collider>(); };
    const auto meddle = [&] {
        const auto colliders = all();
        Collider& victim = *colliders[Random().Range(0, static_cast<int>(colliders.size()))];
        // One roll can do several things: up to 25 switches off, 26 to 99 switches on, and above
        // 50 moves as well. Destroy has to leave the victim usable for the moment, as a roll of 0
        // goes on to call SetEnabled on it. At least 40 colliders are kept.
        const int roll = Random().Range(0, 200);
        if (roll == 0 && colliders.size() > 40) victim.Owner().Destroy();
        if (roll < 100) victim.SetEnabled(roll > 25);
        if (roll > 50) victim.Owner().SetPosition(Random().InsideUnitSphere() * Vec3(7, 2, 7));
    };

    bool meddling = false;
    for (Collider* collider : all()) {
        collider->Get<Feeler>()->onContact = [&](Collider&) {
            if (meddling && Random().Range(0, 40) == 0) meddle();
        };
    }
    for (int round = 0; round < 60; ++round) {
        meddling = true;
        for (int change = 0; change < 10; ++change) meddle();
        app.Step(2);
        // The last step runs with quiet handlers, so that it can settle every change still open
        // before the sets are compared.
        meddling = false;
        app.Step();
        const auto colliders = all();
        for (const Collider* own : colliders) {
            std::set<const Collider*> expected;
            for (const Collider* other : colliders) {
                // Layers play no part, as all colliders are on the default one. For a collider
                // that is switched off the expected set is empty, so it too must have been told of
                // every exit.
                const bool meet =
                    own != other && own->IsEnabled() && other->IsEnabled() && (own->IsTrigger() || other->IsTrigger());
                if (meet && own->WorldVolume().Touches(other->WorldVolume())) expected.insert(other);
            }
            ASSERT_EQ(own->Get<Feeler>()->touching, expected) << "round " << round;
        }
    }
}

// Hundreds of colliders number their pairs past what one byte holds; each must still hear one enter for each that
// it comes to touch, one exit for each that it leaves, and nothing of those that it goes on touching.
TEST(Contacts, StayTrueAmongHundreds) {
    constexpr int Count = 700;
    std::string scene;
    // Neighbours stand 1 apart and their radii add up to 1.2, so at first each touches those
    // beside it in its row and column but not the diagonal ones, 1.41 away.
    for (int index = 0; index < Count; ++index) {
        scene += fmt::format(
            "- {{ position: [{}, 0, {}], Feeler: {{}}, SphereCollider: {{ radius: 0.6, trigger: "
            "true }} }}\n",
            index % 30, index / 30);
    }
    auto app = TestApp::WithScene(scene);
    const auto colliders = World::Current().FindAll<Collider>();
    ASSERT_EQ(colliders.size(), std::size_t{Count});
    for (int round = 0; round < 4; ++round) {
        std::vector<std::set<const Collider*>> before;
        for (Collider* collider : colliders) {
            before.push_back(collider->Get<Feeler>()->touching);
            collider->Get<Feeler>()->Take();
            // Moving colliders while other records are still being emptied does not disturb them,
            // since contacts are told only in a step.
            if (Random().Range(0, 3) == 0) collider->Owner().SetPosition(Random().InsideUnitSphere() * Vec3(15, 0, 12));
        }
        app.Step();
        for (std::size_t own = 0; own < colliders.size(); ++own) {
            std::set<const Collider*> expected;
            for (const Collider* other : colliders) {
                if (other != colliders[own] && colliders[own]->WorldVolume().Touches(other->WorldVolume())) {
                    expected.insert(other);
                }
            }
            Feeler& feeler = *colliders[own]->Get<Feeler>();
            ASSERT_EQ(feeler.touching, expected) << "round " << round;
            std::vector<const Collider*> changed;
            // Both sets are sorted by pointer, as the algorithm requires. The result holds what
            // was left and what was newly met, so its size is the number of messages due; a
            // contact told twice makes the record too long.
            std::ranges::set_symmetric_difference(before[own], expected, std::back_inserter(changed));
            ASSERT_EQ(feeler.Take().size(), changed.size()) << "round " << round;
        }
    }
}

TEST(Volume, TouchesByItsTrueShape) {
    // The second argument holds half sizes, so the plank is 6 long, and the turn lays it through
    // (2, 0, -2). The misses at (2, 0, 2) and (1, 0, 1) lie within its axis-aligned bounds, so a
    // test of bounds alone would get them wrong.
    const Volume plank = Volume::Box({}, {3, 0.1f, 0.1f}, Euler({0, 45, 0}));
    // The ramp rises along y = z. The capsule's lower end is at y = 3 - 1 = 2: at z = 1.5 it is
    // 0.5 / 1.414 - 0.1 = 0.25 from the surface, within its radius of 0.3; at z = 1.3 it is about
    // 0.4 away.
    const Volume ramp = Volume::Box({}, {1, 0.1f, 3}, Euler({-45, 0, 0}));
    const std::tuple<Volume, Volume, bool> cases[] = {
        {plank, Volume::Round({2, 0, -2}, 0.2f), true},
        {plank, Volume::Round({2, 0, 2}, 0.2f), false},
        {plank, Volume::Box({2, 0, -2}, Vec3(0.3f)), true},
        {plank, Volume::Box({1, 0, 1}, Vec3(0.3f)), false},
        {ramp, Volume::Round({0, 3, 1.5f}, 0.3f, 1), true},
        {ramp, Volume::Round({0, 3, 1.3f}, 0.3f, 1), false},
        {Volume::Round({}, 0.5f, 1), Volume::Round({0.9f, 1, 0}, 0.5f), true},
        {Volume::Round({}, 0.5f, 1), Volume::Round({0.9f, 1.5f, 0}, 0.5f), false},
    };
    for (const auto& [first, second, touches] : cases) {
        EXPECT_EQ(first.Touches(second), touches) << second.centre.x << " " << second.centre.z;
        EXPECT_EQ(second.Touches(first), touches);
    }
}

TEST(Physics, AnswersQueriesFromWhereThingsAreNow) {
    auto app = TestApp::WithScene(R"(
- { name: Wall, position: [0, 0, 9], rotation: [0, 45, 0], BoxCollider: { size: 2 } }
- { name: Eye, Feeler: { mask: Default }, SphereCollider: {} }
- { name: Zone, position: [0, 0, 2], SphereCollider: { trigger: true, layer: Zone } }
- { name: Unit, position: [0, 0, 50], scale: 2, CapsuleCollider: { layer: Unit, centre: [0, 0.5, 0] } }
)",
                                  layers);
    // No step follows the move from z = 50, so the queries must take the new place themselves. At
    // scale 2 the radius is 1, which puts the near side at z = 4.
    app.Find("Unit").SetPosition({0, 0, 5});
    // The ray starts inside the Eye and passes through the Zone, a trigger; neither counts as a
    // hit.
    EXPECT_NEAR(Physics::RayCast({}, Axis::Forward, 20).value().distance, 4, 1e-3);
    // The mask lets in Default alone, so the ray goes on through the Unit to the Wall's turned
    // edge at 9 - 1.414 = 7.586.
    EXPECT_NEAR(Physics::RayCast({}, Axis::Forward, 20, app.Find<Feeler>("Eye").mask).value().point.z, 7.586, 1e-3);
    EXPECT_FALSE(Physics::RayCast({}, Axis::Forward, 3.9f));

    // Unlike the rays, sphere casts report triggers and what they overlap at the start, nearest
    // first. From x = 1.4 a radius of 1 reaches the Eye (1.4 < 1 + 0.5); one of 0.5 does not, yet
    // still brushes the Unit (1.4 < 0.5 + 1).
    const auto swept = [](float radius, float length) {
        std::string names;
        for (const CastHit& hit : Physics::SphereCast({1.4f, 0, 0}, radius, Axis::Forward, length)) {
            names += hit.collider->Name() + " ";
        }
        return names;
    };
    EXPECT_EQ(swept(1, 20), "Eye Zone Unit Wall ");
    EXPECT_EQ(swept(0.5f, 20), "Unit Wall ");
    EXPECT_EQ(swept(1, 0), "Eye ");

    app.Find("Unit").SetActive(false);
    EXPECT_EQ(swept(0.5f, 20), "Wall ");
    app.Find("Unit").SetPosition({0, 0, 6});
    // An inactive object answers too, and from its new place: 6 - 1 = 5. A point inside the volume
    // is its own closest point.
    EXPECT_LT(glm::distance(app.Find<Collider>("Unit").ClosestPoint({0, 1.5f, 0}), {0, 1.5f, 5}), 1e-4);
    EXPECT_EQ(app.Find<Collider>("Unit").ClosestPoint({0, 1, 5.5f}), Vec3(0, 1, 5.5f));

    // One that runs is asked where it is now, however often it moves between steps.
    for (const float x : {3.0f, 5.0f}) {
        app.Find("Eye").SetPosition({x, 0, 0});
        EXPECT_EQ(app.Find<Collider>("Eye").ClosestPoint({}), Vec3(x - 0.5f, 0, 0));
    }
}

// A question asked again while the count of its layers stands must be answered as before, whatever else moves.
TEST(Physics, AnswersAsBeforeWhileTheirLayersAreUnchanged) {
    std::string scene;
    for (int index = 0; index < 40; ++index) {
        scene += fmt::format("- {{ position: [{}, 0, {}], SphereCollider: {{ layer: {}, trigger: {} }} }}\n",
                             index % 8 - 4, index / 8 - 2, index % 3 == 0 ? "Unit" : "Default", index % 5 == 0);
    }
    auto app = TestApp::WithScene(scene, layers);
    const PhysicsLayer unit = PhysicsLayers::Current().Find("Unit").value();
    // The mask starts empty and takes in only the default layer, so spheres on Unit can change
    // without bearing on the answer.
    LayerMask mask{0};
    mask.Add({});
    const auto ask = [&] {
        std::vector<const Collider*> met;
        for (const CastHit& hit : Physics::SphereCast({}, 3, Axis::Forward, 0, mask)) met.push_back(hit.collider);
        return met;
    };

    std::uint64_t count = Physics::Changes(mask);
    std::vector<const Collider*> before = ask();
    int kept = 0;
    for (int round = 0; round < 400; ++round) {
        auto colliders = World::Current().FindAll<Collider>();
        // A destroyed object may still be listed for a while, and must not be picked again.
        std::erase_if(colliders, [](const Collider* collider) { return collider->Owner().IsDoomed(); });
        Collider& victim = *colliders[Random().Range(0, static_cast<int>(colliders.size()))];
        switch (Random().Range(0, 6)) {
            case 0:
                victim.Owner().SetPosition(Random().InsideUnitSphere() * 5.0f);
                break;
            case 1:
                victim.SetEnabled(!victim.IsEnabled());
                break;
            case 2:
                static_cast<SphereCollider&>(victim).SetRadius(Random().Range(0.2f, 2.0f));
                break;
            case 3:
                victim.SetLayer(Random().Range(0, 2) == 0 ? unit : PhysicsLayer{});
                break;
            case 4:
                if (colliders.size() > 30) victim.Owner().Destroy();
                break;
            default:
                app.Step();
                break;
        }
        // A new count says nothing about the answer, so the question is just asked afresh; only a
        // count that stands makes a promise to check.
        if (const std::uint64_t now = Physics::Changes(mask); now != count) {
            count = now;
            before = ask();
            continue;
        }
        ASSERT_EQ(ask(), before) << "round " << round;
        ++kept;
    }
    // Guards against a count that rises at every turn, which would leave nothing compared. Steps
    // make up only about 400 / 6 = 67 rounds, so other changes must leave the count alone too.
    EXPECT_GT(kept, 100);
}

TEST(Physics, QueriesFindEveryOneOfARowAtRest) {
    // The top is at y = -0.5, below the reach of the cast along y = 0 with radius 0.1, but in the
    // way of rays that fall between the spheres.
    std::string scene = "- { name: Floor, position: [0, -1, 0], BoxCollider: { size: [100, 1, 4] } }\n";
    for (int index = 0; index < 10; ++index) {
        scene += fmt::format("- {{ name: S{}, position: [{}, 0, 0], SphereCollider: {{ radius: 0.5 }} }}\n", index,
                             4 * index - 18);
    }
    auto app = TestApp::WithScene(scene + "- { name: Lost, SphereCollider: {} }");
    app.Step();
    // One that is nowhere keeps its place in the row, and one that passes it must not hide behind it.
    app.Find("Lost").SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
    app.Step();
    // S9 goes from x = 18 past all the others to the far left, so a cast from the right must now
    // find it last, and a ray at its old place must meet the Floor.
    app.Find("S9").SetPosition({-30, 0, 0});
    app.Step(2);

    std::string names;
    for (const CastHit& hit : Physics::SphereCast({30, 0, 0}, 0.1f, -Axis::Right, 70)) {
        names += hit.collider->Name() + " ";
    }
    EXPECT_EQ(names, "S8 S7 S6 S5 S4 S3 S2 S1 S0 S9 ");
    for (const auto& [x, name] : std::vector<std::pair<float, std::string>>{{-30, "S9"},
                                                                            {-18, "S0"},
                                                                            {-16, "Floor"},
                                                                            {-2, "S4"},
                                                                            {0, "Floor"},
                                                                            {2, "S5"},
                                                                            {14, "S8"},
                                                                            {18, "Floor"}}) {
        const auto hit = Physics::RayCast({x, 5, 0}, -Axis::Up, 10);
        ASSERT_TRUE(hit) << x;
        EXPECT_EQ(hit->collider->Name(), name) << x;
    }
}

// A search finds what reaches into its box, even only to its edge, and nothing that stays short of it on any axis.
TEST(Physics, SearchesReachTheEdgesOfTheirBoxes) {
    auto app = TestApp::WithScene(R"(
- { name: Ball, SphereCollider: { radius: 1 } }
- { name: Crate, position: [5, 0, 0], BoxCollider: { size: 2 } }
- { name: Lost, SphereCollider: {} }
)");
    app.Find("Lost").SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
    app.Step();
    struct Case {
        Vec3 min;
        Vec3 max;
        std::string found;
    };
    // The Ball spans -1 to 1 on each axis, the Crate 4 to 6 in x. A box from x = 1 just meets the
    // Ball; one from 1.01 to 3.99 falls between the two. The later rows do the same for z and y.
    for (const auto& [min, max, expected] : std::vector<Case>{{{1, -5, -5}, {3, 5, 5}, "Ball "},
                                                              {{1.01f, -5, -5}, {3.99f, 5, 5}, ""},
                                                              {{-5, -5, -5}, {4, 5, 5}, "Ball Crate "},
                                                              {{-5, -5, 1}, {9, 5, 2}, "Ball Crate "},
                                                              {{-5, -5, 1.01f}, {9, 5, 2}, ""},
                                                              {{-5, 1, -5}, {9, 2, 5}, "Ball Crate "},
                                                              {{-5, -2, -5}, {9, -1.01f, 5}, ""}}) {
        std::string found;
        // A LayerMask{} takes in the default layer, unlike the LayerMask{0} used above.
        for (const auto& hit : ColliderSpace::Current().Search(min, max, LayerMask{})) {
            found += hit.collider->Name() + " ";
        }
        EXPECT_EQ(found, expected) << "from " << min.x << " " << min.y << " " << min.z;
    }
}

}  // namespace
}  // namespace engine
