/*
 * Tests the animator and its content by running a small doll through counted frames, then checking
 * the positions of its parts, the events heard and the errors logged. Most tests use a Stage,
 * which loads the doll with the Fighter controller and adds a Listener to it. The expected values
 * take one step as a sixtieth of a second, so that 15 steps reach the Hit event of the Strike clip
 * at 0.25 and 30 steps reach its End at 0.5.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Strike moves its parts by a constant 5, so a height shows directly how much of the clip is
// blended in. Its events are listed out of order, while the tests expect them by time. "Missing"
// names no part of the doll.
const test::Files Clips{
    {"Strike.yaml", R"(AnimationClip:
  length: 0.5
  events: { End: 0.5, Hit: 0.25, Begin: 0 }
  parts: { Arm: { y: 5 }, Leg: { y: 5 }, Missing: { y: 1 }, Flash: { visible: { 0.25: true } } })"},
    {"Fighter.yaml", R"(AnimatorController:
  states:
    Idle: { trigger: Idle, fade: 0 }
    Run:
      trigger: Run
      fade: 0
      multiplier: pace
      clip: { loop: true, smooth: false, parts: { Arm: { y: [0, 1] }, Leg: { y: [0, 1] } } }
    Attack: { clip: Strike, trigger: Attack, restart: true, next: Idle, fade: 0.2 }
    Flurry: { clip: Strike, loop: true, multiplier: pace }
    Die: { alone: true, fade: 0 }
  layers:
    Upper:
      mask: [Arm]
      states:
        Idle: { when: not Angry, fade: 0 }
        Swing: { clip: Strike, loop: true, when: Angry, multiplier: pace, fade: 0 })"},
    {"Other.yaml", "AnimatorController: { states: { Wave: { clip: { parts: { Arm: { x: 1, scale: 2 } } } } } }"}};

// The arm's height of 10 and scale of 3 are the rest pose. Being neither 0 nor 1, they show
// whether a clip is applied on top of the rest or in place of it.
const std::string Doll = R"(
- name: Doll
  controller: Fighter
  children:
    - { name: Arm, position: [0, 10, 0], scale: 3, children: [{ name: Flash, active: false }] }
    - { name: Leg }
)";

// Records each event, and on the chosen one runs a reaction from inside the animator's own
// sending, which is how the tests change the animator between two events of a frame.
struct Listener : Component {
    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        if (name == cue) react();
    }

    std::vector<std::string> heard;
    std::string cue;
    Action react;
};

struct Stage {
    float Height(std::string_view part) { return app.Find(part).LocalPosition().y; }

    // Must be declared before the two references, which are initialised from it in order of
    // declaration.
    TestApp app = TestApp::WithScene(Doll, Clips);
    Animator& animator = app.Find<Animator>("Doll");
    Listener& listener = app.Find("Doll").Add<Listener>();
};

struct Animation : testing::Test, Stage {};

// The fade takes 0.2 seconds, so 6 steps are half of it and the arm is at 10 + 5 / 2 = 12.5. After
// 29 steps End is still to come; the 30th sends it and enters Idle, whose fade of 0 puts the rest
// pose back in the same frame.
TEST_F(Animation, FadesIntoAStateSendsItsEventsAndGoesOnToTheNext) {
    animator.SetTrigger("Attack");
    app.Step(6);
    EXPECT_NEAR(Height("Arm"), 12.5f, 1e-3f);
    EXPECT_FALSE(app.Find("Flash").IsActive());
    app.Step(23);
    EXPECT_THAT(listener.heard, ElementsAre("Begin", "Hit"));
    EXPECT_TRUE(app.Find("Flash").IsActive());
    app.Step();
    EXPECT_THAT(listener.heard, ElementsAre("Begin", "Hit", "End"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(Height("Arm"), 10);
    EXPECT_FALSE(app.Find("Flash").IsActive());
}

TEST_F(Animation, ATriggerRestartsOnlyAStateThatSaysSo) {
    // Run is asked for in each frame but must play on: 15 steps are 0.25 seconds, halfway from 0
    // to 1. A restart in each frame would hold the leg near 0.
    for (int frame = 0; frame < 15; ++frame) {
        animator.SetTrigger("Run");
        animator.Play("Run");
        app.Step();
    }
    EXPECT_NEAR(Height("Leg"), 0.5f, 1e-3f);

    animator.SetTrigger("Idle");
    // Withdraws the trigger before a frame can act on it.
    animator.ResetTrigger("Idle");
    for (int strike = 0; strike < 2; ++strike) {
        animator.SetTrigger("Attack");
        // 20 steps go past Hit but stop short of End, so the second trigger restarts Attack and
        // Begin and Hit come twice, with a single End.
        app.Step(20);
    }
    app.Run(1);
    EXPECT_THAT(listener.heard, ElementsAre("Begin", "Hit", "Begin", "Hit", "End"));
    EXPECT_EQ(animator.CurrentState(), "Idle") << "a trigger that restarted nothing was still spent";
}

// Each row plays the same 10.05 seconds of clip time in fewer, larger jumps. That is 20 passes of
// 0.5 seconds with 3 events each, plus the Begin of the next pass: 61. The last small step stays
// short of the next Hit and must add nothing.
TEST(AnimationEvents, ComeOncePerPassHoweverLongTheFrame) {
    for (const auto& [frames, pace] : {std::pair(600, 1.0f), {100, 1.0f}, {10, 10.0f}, {1, 100.0f}}) {
        Stage stage;
        stage.animator.SetFloat("pace", pace);
        stage.animator.Play("Flurry");
        for (int frame = 0; frame < frames; ++frame) stage.app.App().Step(10.05 / pace / frames);
        stage.app.App().Step(0.05 / pace);
        ASSERT_EQ(stage.listener.heard.size(), 61u) << frames;
        for (int index = 0; const std::string& name : stage.listener.heard) {
            EXPECT_EQ(name, (std::array{"Begin", "Hit", "End"}[index++ % 3]));
        }
    }
}

// At a pace of 100 one step covers about 1.67 seconds of clip time, or more than three passes, so
// many events are still due when Hit is handled. Whatever the reaction does to the state, none of
// them may follow.
TEST(AnimationEvents, AHandlerThatEndsTheStateEndsItsEvents) {
    const std::function<void(Animator&)> reactions[] = {
        [](Animator& animator) { animator.Play("Idle"); },
        [](Animator& animator) { animator.SetController(Content::Load<AnimatorController>("Other")); },
        [](Animator& animator) { animator.SetController(nullptr); },
        [](Animator& animator) { animator.Owner().SetActive(false); },
        [](Animator& animator) { animator.Owner().Destroy(); }};
    for (const auto& reaction : reactions) {
        Stage stage;
        // Kept outside the listener, because the last reaction destroys the object that the
        // listener belongs to.
        std::vector<std::string> heard;
        stage.listener.cue = "Hit";
        stage.listener.react = [&] {
            heard.emplace_back("Hit");
            reaction(stage.animator);
        };
        stage.animator.SetFloat("pace", 100);
        stage.animator.Play("Flurry");
        stage.app.Step(3);
        EXPECT_THAT(heard, ElementsAre("Hit"));
    }
}

TEST_F(Animation, AMaskedLayerFollowsItsFlagOverTheLayerBelow) {
    animator.Play("Run");
    animator.SetBool("Angry", true);
    app.Step(15);
    // Swing in the upper layer lifts the arm by 5, while the leg, outside the mask, follows Run
    // below.
    EXPECT_EQ(Height("Arm"), 15);
    EXPECT_NEAR(Height("Leg"), 0.5f, 1e-3f);
    animator.Play("Die");
    app.Step();
    // Die is marked "alone", so the upper layer no longer shows and the arm is back at rest.
    EXPECT_EQ(Height("Arm"), 10);

    listener.cue = "End";
    listener.react = [&] { animator.SetBool("Angry", false); };
    // The upper layer has gone on under Die. Its End clears the flag, and although the fast pace
    // leaves more passes due in that frame, no further event is heard.
    animator.SetFloat("pace", 100);
    app.Step(2);
    EXPECT_THAT(listener.heard, ElementsAre("Begin", "Hit", "End"));
    EXPECT_EQ(animator.CurrentState("Upper"), "Idle");

    // An unknown layer is passed over without an error; only the unknown state is logged.
    animator.Play("Idle", "NoSuchLayer");
    animator.Play("Dance");
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(HasSubstr("no state \"Dance\"")));
}

TEST_F(Animation, RebindingOrSwappingInMidPoseKeepsTheRest) {
    animator.SetTrigger("Attack");
    app.Step(20);
    app.Find("Leg").Destroy();
    app.Step();
    Object::Create("Leg", &animator.Owner()).SetLocalPosition({0, 1, 0});
    animator.Rebind();
    // Still 15 and not 20: the rest height remains 10, and the pose in force is not taken for it.
    // The new leg rests at 1 and gets its 5 without waiting for a frame.
    EXPECT_EQ(Height("Arm"), 15);
    EXPECT_EQ(Height("Leg"), 6);

    animator.SetController(Content::Load<AnimatorController>("Other"));
    // Wave moves the arm by 1 in x and multiplies its scale, 3 * 2 = 6. What only the old
    // controller had changed returns to rest.
    EXPECT_EQ(app.Find("Arm").LocalPosition(), Vec3(1, 10, 0));
    EXPECT_EQ(app.Find("Arm").LocalScale(), Vec3(6));
    EXPECT_EQ(Height("Leg"), 1);
    EXPECT_FALSE(app.Find("Flash").IsActive());
}

// Attack lasts half a second, so a second of running is enough for all three events, but only on
// the animator that ignores the time scale.
TEST(Animator, StandsStillInAPauseUnlessUnscaled) {
    TestApp app = TestApp::WithScene(
        "[{ name: Scaled, controller: Fighter }, { name: Real, controller: Fighter, unscaled: true }]", Clips);
    Time::SetScale(0);
    Listener& scaled = app.Find("Scaled").Add<Listener>();
    Listener& real = app.Find("Real").Add<Listener>();
    for (const char* name : {"Scaled", "Real"}) app.Find<Animator>(name).Play("Attack");
    app.Run(1);
    EXPECT_THAT(scaled.heard, IsEmpty());
    EXPECT_THAT(real.heard, ElementsAre("Begin", "Hit", "End"));
}

TEST(AnimationClip, ALoopRunsSmoothlyOverItsJoint) {
    TestApp app(test::Files{{"Sway.yaml", "AnimationClip: { loop: true, parts: { Arm: { x: [0, 1, 0, -1] } } }"}});
    const AnimationClip::Track& track = Content::Load<AnimationClip>("Sway")->Tracks().front();
    // The four keys lie a quarter apart, so around the joint the value climbs from -1 at 0.75 to 1
    // at 0.25, a slope of 2 / 0.5 = 4. A hundredth to either side therefore gives 0.04 and -0.04.
    EXPECT_NEAR(track.Sample(0.01f).offset.x, 0.04f, 0.005f);
    EXPECT_NEAR(track.Sample(0.99f).offset.x, -0.04f, 0.005f);
}

TEST(AnimationContent, FaultsAreReported) {
    // Pairs a faulty asset with a part of the message expected for it. Each gets an app of its own
    // and must log exactly one error.
    const std::pair<std::string, std::string> cases[] = {
        {"AnimationClip: { length: 0 }", "length: must be at least"},
        {"AnimationClip: { events: { Hit: 2 } }", "events.Hit: expected a time"},
        {"AnimationClip: { parts: { Arm: { twist: 1 } } }", "parts.Arm.twist: \"twist\" is none of"},
        {"AnimationClip: { parts: { Arm: { x: [] } } }", "parts.Arm.x: expected a number"},
        {"AnimationClip: { parts: { Arm: { x: { soon: 1 } } } }", "expected a time"},
        {"AnimationClip: { parts: { Arm: { x: { 0.5: 1, 0.2: 0 } } } }", "the times must rise"},
        {"AnimatorController: {}", "at least one state"},
        {"AnimatorController: { states: { Idle: { from: Run } } }", "\"Run\", which is no state"}};
    for (const auto& [text, fault] : cases) {
        TestApp app(test::Files{{"Bad.yaml", text}});
        Content::Load<Asset>("Bad");
        EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Starts a state from inside the disabling of its object, which lets a test call Play in the
// middle of a Rebind.
struct PlaysOnDisable : Component {
    void OnDisable() override {
        if (animator) animator->Play("Attack");
    }
    Animator* animator = nullptr;
};

// Rebinding hides Flash for a moment, and that starts Attack anew with a fade. The fade must begin
// at the 15 that was on show; from the rest pose the arm would drop to 10.
TEST_F(Animation, AFadeBegunWhileRebindingStartsFromThePoseShown) {
    animator.SetTrigger("Attack");
    app.Step(20);
    ASSERT_TRUE(app.Find("Flash").IsActive());
    ASSERT_EQ(Height("Arm"), 15);
    app.Find("Flash").Add<PlaysOnDisable>().animator = &animator;
    animator.Rebind();
    EXPECT_EQ(Height("Arm"), 15);
}

}  // namespace
}  // namespace engine
