/*
 * The ways in which game code gets hold of shared objects are tested here: singletons found or
 * made on demand, a pool of fixed size, and a queue of initialisers that waits for the scene. The
 * singleton tests vary what the scene and the content offer and tell by the object's name where
 * the instance came from.
 */
#include <gmock/gmock.h>

#include "game/framework/Factory.h"
#include "game/framework/FixedObjectPool.h"
#include "game/framework/PostInitManager.h"
#include "game/framework/Singleton.h"
#include "support/TestApp.h"

namespace game {

struct Referee : Singleton<Referee> {};
REGISTER_KIND(Referee);

// Unlike Referee, this one names a template to be made from. The object's name then shows whether
// the template was used.
struct Mascot : Singleton<Mascot> {
    static constexpr PrefabAttribute Prefab{"Costume"};
};
REGISTER_KIND(Mascot);

namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Singleton, IsFoundInItsSceneAndMadeAnewAfterIt) {
    auto app = TestApp::WithScene("[{ name: Placed, Referee: {} }]", {{"scenes/Empty.yaml", "[]"}});
    // Being placed in the scene is not enough to be awake; the first call of Instance looks the
    // object up. After the scene is gone nothing is remembered, and a new object named after its
    // type is made.
    EXPECT_FALSE(Referee::IsAwake());
    EXPECT_EQ(Referee::Instance().Name(), "Placed");

    World::Current().LoadScene("Empty");
    app.Step();
    EXPECT_FALSE(Referee::IsAwake());
    EXPECT_EQ(Referee::Instance().Name(), "game::Referee");
}

TEST(Singleton, RefusesTwoUnlessOneStepsBack) {
    auto app = TestApp::WithScene("[{ name: A, Referee: {} }, { name: B, Referee: {} }]");
    EXPECT_THAT([] { Referee::Instance(); },
                testing::ThrowsMessage<std::runtime_error>("Too many (2) prefab singletons of type: Referee"));
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("Singleton: there are 2 of Referee"));

    // With true, the surplus copy answers false and gives way, and the one left answers true. The
    // step lets the removal take effect before the roots are counted.
    EXPECT_FALSE(app.Find<Referee>("B").EnsureOneCopy(true));
    EXPECT_TRUE(app.Find<Referee>("A").EnsureOneCopy(true));
    app.Step();
    EXPECT_EQ(World::Current().Roots().size(), 1);
}

TEST(Singleton, ComesFromItsTemplateOrElseFromNothing) {
    {
        // The inner block ends this application before the next one starts. That one has no
        // Costume, so the instance falls back to a bare object and an error is logged.
        const TestApp app(test::Files{{"resources/Costume.yaml", "Mascot: {}"}});
        EXPECT_EQ(Mascot::Instance().Name(), "Costume(Clone)");
        EXPECT_EQ(Factory<Mascot>::Instantiate()->Name(), "Costume(Clone)");
    }
    TestApp app;
    EXPECT_EQ(Mascot::Instance().Name(), "game::Mascot");
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(StartsWith("could not instantiate prefab even though")));
}

struct Ball : Component, IObjectPoolItem<Ball> {
    // The pool hands itself over here, and Return needs it, so a ball that no pool has made can't
    // be returned.
    void Inject(Ref<IReturnToObjectPool<Ball>> returnToObjectPool) override { pool = returnToObjectPool; }
    void Return() override { pool->Return(*this); }
    Ref<IReturnToObjectPool<Ball>> pool;
};
REGISTER_KIND(Ball);

TEST(FixedObjectPool, NeverGrows) {
    const TestApp app(test::Files{{"Ball.yaml", "Ball: {}"}});
    FixedObjectPool<Ball> pool;
    pool.Init(Template<Ball>::Load("Ball"), nullptr, 2);
    Ball* first = pool.TryGet();
    EXPECT_NE(pool.TryGet(), first);
    // Both balls are out, so the pool gives null instead of making a third. Once the first is
    // returned, the same object is handed out again.
    EXPECT_EQ(pool.TryGet(), nullptr);
    first->Return();
    EXPECT_EQ(pool.TryGet(), first);
}

struct Latecomer : IPostInit, Tracked {
    // The action is stored before TryInit runs, because TryInit may call Init at once.
    explicit Latecomer(Action action) : onInit(std::move(action)) { PostInitManager::TryInit(this); }
    void Init() override { onInit(); }
    Action onInit;
};

TEST(PostInit, QueuesUntilTheSceneHasStartedAndSurvivesAFailure) {
    TestApp app;
    std::string order;
    // The nested object dies as soon as the lambda returns. Its text can appear only if it is
    // initialised directly in its constructor while the queue is being worked off.
    const Latecomer first([&] { const Latecomer nested([&] { order += "nested "; }); });
    const Latecomer broken([] { throw std::runtime_error("broken"); });
    // This one is destroyed while still queued and must be skipped, not called through a dangling
    // pointer.
    std::make_unique<Latecomer>([&] { order += "gone "; }).reset();
    const Latecomer last([&] { order += "last "; });
    EXPECT_EQ(order, "");

    PostInitManager::Init();
    // After Clear the queue waits again, so the object made below isn't initialised. The failure
    // of the broken one was logged and didn't keep the last from its turn.
    PostInitManager::Clear();
    const Latecomer next([&] { order += "next scene "; });
    EXPECT_EQ(order, "nested last ");
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace game
