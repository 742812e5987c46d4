#include <gmock/gmock.h>

#include "engine/core/Launch.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    static std::string Take() { return std::exchange(PerLaunch<Diary>().text, {}); }
    std::string text;
};

struct Probe : Component {
    void Describe(Fields& fields) override { fields.Add("hides", hides); }
    void Note(std::string_view hook) const { PerLaunch<Diary>().text += fmt::format("{}.{} ", Name(), hook); }

    void OnCreate() override {
        Note("create");
        if (hides) hides->SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    Ref<Object> hides;
    Action onDestroy;
};
REGISTER_KIND(Probe);

struct EarlyProbe : Probe {};
REGISTER_KIND(EarlyProbe, .creationOrder = -1);

struct Ticker : Component {
    void PhysicsStep(float) override { ++steps; }
    void Update(float) override {
        ++updates;
        if (target) (*target)->SetName("Touched");
    }
    int steps = 0;
    int updates = 0;
    std::optional<Ref<Object>> target;
};

TEST(Lifecycle, CreationFollowsOrderThenSceneAndIncludesWhatAHookHid) {
    auto app = TestApp::WithScene(R"(
- { name: A, Probe: { hides: B }, children: [{ name: Off, active: false, Probe: {} }] }
- { name: B, Probe: {} }
- { name: C, EarlyProbe: {} }
)");
    EXPECT_EQ(Diary::Take(), "C.create C.enable A.create A.enable B.create C.start A.start ");

    app.Find("Off").SetActive(true);
    app.Find("B").SetActive(true);
    app.Step();
    EXPECT_EQ(Diary::Take(), "Off.create Off.enable B.enable Off.start B.start ");
}

TEST(Lifecycle, DestroyingWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    auto app = TestApp::WithScene(R"(
- { name: A, Probe: {}, children: [{ name: Never, active: false, Probe: {} }, { name: Child }] }
- { name: Later }
)");
    Diary::Take();
    const Ref<Probe> probe = app.Find<Probe>("A");
    const Ref<Object> later = app.Find("Later");
    Event<> event;
    probe->Listen(event, [] { ADD_FAILURE(); });
    probe->onDestroy = [&] { EXPECT_TRUE(probe); };

    app.Find("Child").Destroy();
    probe->Owner().Destroy();
    probe->Owner().Destroy();
    later->Destroy(0.5f);
    EXPECT_TRUE(probe);
    app.Step();
    event.Raise();
    EXPECT_FALSE(probe);
    EXPECT_EQ(Diary::Take(), "A.disable A.destroy ");

    app.Step(28);
    EXPECT_TRUE(later);
    app.Step();
    Object::Create("Reuses the memory");
    EXPECT_FALSE(later);
}

TEST(Lifecycle, TheDeadLeaveTheFrameHooksAndTheLivingStay) {
    // The dying are told apart by their addresses: some of these are made between them, some before and some after.
    for (const int stride : {1, 2, 3, 7, 40}) {
        TestApp app;
        std::vector<Ticker*> tickers;
        for (int index = 0; index < 40; ++index) {
            tickers.push_back(&Object::Create(fmt::format("T{}", index)).Add<Ticker>());
        }
        app.Step();
        std::vector<Ref<Ticker>> living;
        for (std::size_t index = 0; index < tickers.size(); ++index) {
            if (index % stride == 1 % stride) {
                tickers[index]->Owner().Destroy();
            } else {
                living.emplace_back(*tickers[index]);
            }
        }
        app.Step(2);
        for (const Ref<Ticker>& ticker : living) EXPECT_EQ(ticker->updates, 3) << ticker->Name() << " of " << stride;
        EXPECT_EQ(World::Current().Roots().size(), living.size());
    }
}

TEST(Lifecycle, ASwitchReplacesAllButSurvivorsAndNotifiesAfterTheLastLoad) {
    auto app = TestApp::WithScene(
        "[{ name: Old, Probe: {} }, { name: Kept, Probe: {} }]",
        {{"scenes/One.yaml", "[{ name: One, Probe: {} }]"}, {"scenes/Two.yaml", "[{ name: Two, Probe: {} }]"}});
    Diary::Take();
    app.Find("Kept").SurviveSceneLoads();
    app.Find<Probe>("Old").onDestroy = [] { Object::Create("Too late"); };
    World& world = World::Current();
    const Subscription loaded =
        world.SceneLoaded.Subscribe([](const std::string& name) { PerLaunch<Diary>().text += name + "! "; });

    world.LoadScene("One");
    world.LoadScene("Two", LoadMode::Additive);
    app.Step();

    EXPECT_EQ(Diary::Take(),
              "Old.disable Old.destroy One.create One.enable Two.create Two.enable One! Two! One.start Two.start ");
    EXPECT_EQ(world.Roots().size(), 3);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(HasSubstr("/Old (Probe): Nothing can be made")));
}

TEST(Lifecycle, FrameHooksFollowTheClockAndOutliveAnError) {
    TestApp app;
    Ticker& broken = Object::Create("Broken").Add<Ticker>();
    Ticker& ticker = Object::Create("Ticker").Add<Ticker>();
    broken.target.emplace();
    app.Step();
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("/Broken (Ticker): The Object is missing or destroyed"));
    broken.SetEnabled(false);

    app.App().Step(5);
    EXPECT_EQ(ticker.steps, 1 + 6);
    Time::SetScale(0);
    app.Step(10);
    EXPECT_EQ(ticker.steps, 7);
    EXPECT_EQ(ticker.updates, 12);
    EXPECT_EQ(broken.updates, 1);
}

TEST(Lifecycle, ANewApplicationStartsWithFreshStatics) {
    {
        const TestApp first;
        PerLaunch<Diary>().text = "left over";
    }
    const TestApp second;
    EXPECT_EQ(Diary::Take(), "");
}

TEST(Transform, ChildrenFollowTheirParentsAndCanBeMovedInPlace) {
    auto app = TestApp::WithScene(
        "[{ name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{ name: Hand, position: [0, 0, "
        "1] }] }]");
    Object& hand = app.Find("Hand");
    EXPECT_LT(glm::distance(hand.Position(), Vec3(3, 0, 0)), 1e-5);
    app.Find("Arm").SetPosition({0, 5, 0});
    EXPECT_LT(glm::distance(hand.ToLocal({4, 5, 0}), Vec3(0, 0, 1)), 1e-5);

    hand.SetParentInPlace(nullptr);
    EXPECT_LT(glm::distance(hand.ToWorld({0, 0, 1}), Vec3(4, 5, 0)), 1e-5);
}

struct MoveListener : Component {
    void OnCreate() override {
        if (watch) WatchMoves();
    }
    void OnMoved() override { PerLaunch<Diary>().text += fmt::format("{}.{} ", Name(), label); }
    std::string label;
    bool watch = false;
};

TEST(Transform, EveryComponentThatListensHearsOfEachMoveOnceTheMatrixHasBeenRead) {
    auto app = TestApp::WithScene("[{ name: Root, children: [{ name: Child }] }]");
    Object& root = app.Find("Root");
    Object& child = app.Find("Child");
    // Among components that do not listen: one that listens without watching, one past the eighth, and a child's.
    root.Add<MoveListener>([](MoveListener& listener) { listener.label = "early"; });
    for (int count = 0; count < 3; ++count) root.Add<Ticker>();
    root.Add<MoveListener>([](MoveListener& listener) {
        listener.label = "watcher";
        listener.watch = true;
    });
    for (int count = 0; count < 4; ++count) root.Add<Ticker>();
    root.Add<MoveListener>([](MoveListener& listener) { listener.label = "late"; });
    child.Add<MoveListener>([](MoveListener& listener) {
        listener.label = "child";
        listener.watch = true;
    });

    for (int move = 1; move <= 3; ++move) {
        EXPECT_EQ(child.Position(), Vec3(move - 1, 0, 0));
        root.SetLocalPosition({move, 0, 0});
        root.SetLocalScale(Vec3(1));
        EXPECT_EQ(Diary::Take(), "Root.early Root.watcher Root.late Child.child ") << "move " << move;
    }
    root.SetLocalPosition({9, 0, 0});
    EXPECT_EQ(Diary::Take(), "");
    EXPECT_EQ(child.Position(), Vec3(9, 0, 0));
}

struct Plain : Component {};
struct Sealed final : Plain {};
struct Lone final : Component {};

/// The first component that the cast takes: what `Get` finds, by whatever road.
template <class T>
T* FirstByCast(const Object& object) {
    for (Component* component : object.GetAll<Component>()) {
        if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

TEST(Components, AreFoundFirstOfTheirKindWhetherOthersCanDeriveFromTheKindOrNot) {
    static_assert(IsSealedKind<Sealed> && IsSealedKind<Lone> && !IsSealedKind<Plain>);
    TestApp app;
    Object& mixed = Object::Create("Mixed");
    mixed.Add<Ticker>();
    mixed.Add<Plain>();
    mixed.Add<Sealed>();
    mixed.Add<Sealed>();
    Object& sealedOnly = Object::Create("SealedOnly");
    sealedOnly.Add<Sealed>();
    const Object& bare = Object::Create("Bare");

    for (const Object* object : std::initializer_list<const Object*>{&mixed, &sealedOnly, &bare}) {
        EXPECT_EQ(object->Get<Sealed>(), FirstByCast<Sealed>(*object)) << object->Name();
        EXPECT_EQ(object->Get<Plain>(), FirstByCast<Plain>(*object)) << object->Name();
        EXPECT_EQ(object->Get<Lone>(), nullptr) << object->Name();
        EXPECT_EQ(object->Get<const Sealed>(), FirstByCast<const Sealed>(*object)) << object->Name();
    }
    EXPECT_EQ(mixed.Get<Sealed>(), mixed.GetAll<Sealed>().front());
    EXPECT_NE(sealedOnly.Get<Plain>(), nullptr);
}

}  // namespace
}  // namespace engine
