/*
 * Builds floors, walls and gates from scene text and checks the ways found over them, from single
 * paths up to crowds of forty. The solids of the scene become a mesh, which answers path queries
 * directly and carries the agents. An agent gets a goal by SetDestination and walks as the app
 * steps, so its place, pace and remaining distance are read after some frames. The helpers work on
 * the current world and need a live app.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneFields.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::IsEmpty;
using testing::SizeIs;

// Shrinks its object to nothing on creation, as something does that is about to grow into view.
// The mesh must still take the size that the scene gives.
struct PopIn : Component {
    void OnCreate() override { Owner().SetLocalScale({}); }
};
REGISTER_KIND(PopIn);

// The top of the floor lies at height 0 and its edges at 30 to each side.
const std::string ground = "- { name: Floor, position: [0, -0.5, 0], BoxCollider: { size: [60, 1, 60] } }\n";
// The walls leave a gap from x -1.4 to 1.6, with its middle at 0.1. Their outer ends reach past
// the floor's edge, so there is no way round.
const std::string gate = R"(
- { position: [-16.4, 1, 0], BoxCollider: { size: [30, 2, 1] } }
- { position: [16.6, 1, 0], BoxCollider: { size: [30, 2, 1] } }
)";
const std::string wall = "- { position: [0, 1, 0], BoxCollider: { size: [10, 2, 1] } }\n";

NavAgent& Spawn(Vec3 position, int priority = 50) {
    Object& object = Object::Create("Agent");
    object.SetPosition(position);
    NavAgent& agent = object.Add<NavAgent>();
    agent.SetAvoidancePriority(priority);
    return agent;
}

// The smallest distance between the centres of two agents, or 100 if there are fewer than two.
float ClosestPair() {
    const auto agents = World::Current().FindAll<NavAgent>();
    float closest = 100;
    for (const NavAgent* first : agents) {
        for (const NavAgent* second : agents) {
            if (first != second) closest = std::min(closest, glm::distance(first->Position(), second->Position()));
        }
    }
    return closest;
}

TEST(Navigation, TheMeshIsMadeOfFixedSolidsAsTheSceneGivesThem) {
    // The flag tells whether the thin wall bars the way. An inactive solid counts, but a trigger,
    // one that is not fixed, one without size and one that is an agent do not.
    const std::pair<std::string, bool> cases[] = {
        {"", true},          {"active: false", true},  {"PopIn: {}", true},     {"rotation: [0, 30, 0]", true},
        {"scale: 0", false}, {"trigger: true", false}, {"fixed: false", false}, {"NavAgent: {}", false},
    };
    for (const auto& [keys, blocks] : cases) {
        auto app = TestApp::WithScene(ground + "- { BoxCollider: { size: [10, 2, 0.05] }, " + keys + " }");
        const std::vector<Vec3> path = Navigation::FindPath({1, 0, -7}, {1, 0, 7});
        ASSERT_THAT(path, SizeIs(testing::Ge(2))) << keys;
        // A free way is a straight line of two points, so a third point means a bend round the
        // wall.
        EXPECT_EQ(path.size() > 2, blocks) << keys;
        EXPECT_LT(glm::distance(path.back(), {1, 0, 7}), 1e-3) << keys;
    }
}

TEST(Navigation, TheMeshFollowsSceneLoads) {
    auto app = TestApp::WithScene(ground, {{"scenes/Wall.yaml", wall}, {"scenes/Empty.yaml", "[]"}});
    NavAgent& agent = Spawn({0, 0, -5});
    agent.Owner().SurviveSceneLoads();
    // At speed 0 the agent stays put, so the remaining distance measures the way alone.
    agent.SetSpeed(0);
    agent.SetDestination({0, 0, 5});
    const auto after = [&](const char* scene, LoadMode mode) {
        World::Current().LoadScene(scene, mode);
        app.Step();
        return agent.RemainingDistance();
    };
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.01);
    // Round the end of the wall, half a unit clear of it, the way bends at (5.5, -1) and (5.5, 1):
    // 6.8 + 2 + 6.8 = 15.6.
    EXPECT_NEAR(after("Wall", LoadMode::Additive), 15.6, 0.6);
    EXPECT_NEAR(after("Main", LoadMode::Single), 10, 0.01);
    EXPECT_TRUE(std::isinf(after("Empty", LoadMode::Single)));
    EXPECT_THAT(Navigation::FindPath({}, {}), IsEmpty());
}

TEST(NavAgent, WalksRoundWallsOnTheFloorFacingItsWayAndComesToRest) {
    auto app = TestApp::WithScene(ground + wall + "- { position: [1, 0, 5], BoxCollider: { size: [3, 0.42, 3] } }");
    NavAgent& agent = Spawn({1, 0.4f, -5});
    agent.SetDestination({1, 0, 5});
    EXPECT_TRUE(agent.IsPathPending());
    app.Run(1);
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.Position().y, 0);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed(), 0.01);
    EXPECT_LT(AngleBetween(agent.Owner().Forward(), agent.Velocity()), 1);

    app.Run(3.5);
    // The goal lies inside the low box, whose top is at 0.42 / 2 = 0.21, so the agent must have
    // stepped up onto it.
    EXPECT_LT(glm::distance(agent.Position(), {1, 0.21f, 5}), 0.011);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), Vec3());
    // An agent at rest leaves the rotation to others: it must not turn back to its last heading.
    agent.Owner().SetRotation({});
    app.Step(5);
    EXPECT_EQ(agent.Owner().Rotation(), Quat());
}

TEST(NavAgent, StopsShortStopsAtOnceAndJumps) {
    auto app = TestApp::WithScene(ground + "- { name: Agent, NavAgent: { stoppingDistance: 2 } }");
    auto& agent = app.Find<NavAgent>("Agent");
    agent.SetDestination({5, 0, 0});
    app.Run(2);
    EXPECT_NEAR(agent.Position().x, 3, 0.02);
    EXPECT_LE(agent.RemainingDistance(), 2);

    for (const bool warp : {false, true}) {
        agent.SetDestination({25, 0, 0});
        app.Run(1);
        const Vec3 stop = warp ? Vec3(-9, 0, 9) : agent.Position();
        // Both ways must drop the far goal: a warp, and a new goal at the very place where the
        // agent is.
        warp ? agent.Warp(stop) : agent.SetDestination(stop);
        app.Run(1);
        EXPECT_LT(glm::distance(agent.Position(), stop), 1e-3);
    }
}

TEST(NavAgent, PlacesOffTheMeshMeanTheNearestGround) {
    auto app = TestApp::WithScene(ground + R"(
- { position: [0, 0.5, 10], BoxCollider: { size: [8, 1, 6] } }
- { position: [200, 5, 0], BoxCollider: { size: [20, 1, 20] } }
)");
    const auto endOfWay = [](Vec3 to) { return Navigation::FindPath({}, to).back(); };
    // The building begins at z 7, and the mesh keeps half a unit from it. The other floor cannot
    // be reached, so that way ends at the near floor's edge, 30 - 0.5.
    EXPECT_LT(glm::distance(endOfWay({0, 0, 9}), {0, 0, 6.5f}), 0.3) << "inside a building";
    EXPECT_LT(glm::distance(endOfWay({200, 5.5f, 0}), {29.5f, 0, 0}), 0.3) << "on another floor";

    NavAgent& agent = Spawn({0, 0, 9});
    app.Step();
    EXPECT_LT(glm::distance(agent.Position(), {0, 0, 6.5f}), 0.3) << "not on the roof";
    // The ground is 2.5 below. The edge of the roof's mesh, 1.5 down and 1.3 across, is only about
    // 2 away and wins.
    agent.Owner().SetPosition({0, 2.5f, 6.2f});
    app.Step();
    EXPECT_LT(glm::distance(agent.Position(), {0, 1, 7.5f}), 0.3) << "over the ground, but nearer the roof";
    agent.Owner().SetPosition({200, 5, 0});
    app.Step();
    EXPECT_LT(glm::distance(agent.Position(), {200, 5.5f, 0}), 1e-3);
}

TEST(NavAgent, StandsOnTheTopOfATurnedBoxUpToItsCorners) {
    auto app = TestApp::WithScene(
        ground + "- { position: [10, 0.2, 10], rotation: [0, 45, 0], BoxCollider: { size: [6, 0.4, 6] } }");
    // The agent is 3.2 from the middle, more than half a side but less than the 4.24 to a corner.
    // It would be off the box if the turn were ignored.
    NavAgent& agent = Spawn({13.2f, 0.4f, 10});
    app.Step();
    EXPECT_LT(glm::distance(agent.Position(), {13.2f, 0.4f, 10}), 1e-4);
}

TEST(NavAgent, KeepsItsPaceWhenSentAnewEveryFrame) {
    auto app = TestApp::WithScene(ground + wall);
    NavAgent& agent = Spawn({0, 0, -8});
    for (int frame = 0; frame < 300; ++frame) {
        agent.SetDestination({3 * std::sin(static_cast<float>(frame) / 20), 0, 12});
        app.Step();
        // The first ten frames are left for gathering speed. After them a new goal in each frame
        // must not make the agent wait for its way.
        ASSERT_TRUE(frame < 10 || glm::length(agent.Velocity()) > agent.Speed() * 0.8f) << frame;
    }
    EXPECT_GT(agent.Position().z, 5);
}

TEST(Crowd, StreamsThroughAGateBothWaysPastOneThatStandsInIt) {
    for (const bool guarded : {false, true}) {
        auto app = TestApp::WithScene(ground + gate);
        // The guard stands in the middle of the gap or, in the open case, far behind the crowd.
        // With 99 it is the least important, yet it must not be pushed from its post.
        NavAgent& guard = Spawn({0.1f, 0, guarded ? 0 : 28}, 99);
        const Vec3 post = guard.Position();
        std::vector<std::pair<NavAgent*, float>> agents;
        for (int index = 0; index < 40; ++index) {
            const float side = index % 2 ? 1 : -1;
            // Each side gets four rows of five. Index 13 stands at (-2, 0, 6) with priority 44 and
            // is sent to (-4, 0, -16). As 7 and 48 share no factor, no two priorities are the
            // same.
            const Vec3 start(index / 2 % 5 * 2 - 4, 0, side * static_cast<float>(4 + index / 10 * 2));
            agents.emplace_back(&Spawn(start, 1 + index * 7 % 48), side);
            agents.back().first->SetDestination({start.x * 2, 0, -start.z - side * 10});
        }
        for (int look = 0; look < 400; ++look) {
            app.Run(0.1);
            ASSERT_GT(ClosestPair(), 0.5f) << look;
        }
        for (const auto& [agent, side] : agents) EXPECT_EQ(agent->RemainingDistance(), 0) << guarded;
        EXPECT_EQ(guard.Position(), post);
    }
}

TEST(Crowd, SpreadsFromOneSpotAndSettlesRoundOneGoal) {
    auto app = TestApp::WithScene(ground);
    std::vector<NavAgent*> agents;
    // Agents on exactly the same spot have no direction in which to part, and must find one all
    // the same.
    for (int index = 0; index < 30; ++index) agents.push_back(&Spawn({}, index));
    app.Run(3);
    EXPECT_GT(ClosestPair(), 0.8f);

    const Vec3 goal(12, 0, 0);
    for (int frame = 0; frame < 1200; ++frame) {
        // Only one agent fits on the goal. The others must count as arrived around it, and not
        // start again though they are sent anew in each frame.
        for (NavAgent* agent : agents) agent->SetDestination(goal);
        app.Step();
    }
    EXPECT_GT(ClosestPair(), 0.8f);
    for (NavAgent* agent : agents) {
        EXPECT_LT(glm::distance(agent->Position(), goal), 4.5);
        EXPECT_EQ(agent->Velocity(), Vec3());
        EXPECT_EQ(agent->RemainingDistance(), 0);
    }

    // Leaves only the last agent, which had the highest priority number and so the weakest claim
    // to the goal.
    for (NavAgent* agent : std::span(agents).first(29)) agent->Owner().Destroy();
    app.Step();
    agents.back()->SetDestination(goal);
    app.Run(3);
    EXPECT_LT(glm::distance(agents.back()->Position(), goal), 0.02) << "it goes on once there is room";
}

TEST(Crowd, WalksRoundARankThatStandsAndTheLessImportantGivesWay) {
    auto app = TestApp::WithScene(ground);
    for (int x = -3; x <= 3; ++x) Spawn({x, 0, 0});
    NavAgent& passer = Spawn({0, 0, -4}, 0);
    passer.SetDestination({0, 0, 3});
    // The two meet head on. The lower number is the more important, so the leader keeps within
    // 0.15 of its line and the follower goes round.
    NavAgent& leader = Spawn({15, 0, -5}, 1);
    NavAgent& follower = Spawn({15, 0, 5}, 2);
    leader.SetDestination({15, 0, 9});
    follower.SetDestination({15, 0, -9});
    for (int frame = 0; frame < 300; ++frame) {
        app.Step();
        ASSERT_NEAR(leader.Position().x, 15, 0.15);
        ASSERT_GT(ClosestPair(), 0.69f);
    }
    for (NavAgent* agent : {&passer, &leader, &follower}) EXPECT_EQ(agent->RemainingDistance(), 0);
}

}  // namespace
}  // namespace engine
