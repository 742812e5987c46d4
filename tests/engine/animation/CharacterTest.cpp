// The shipped rig, clips and controllers, together.
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/Template.h"
#include "support/Folders.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Character : testing::Test {
    struct Listener : Component {
        void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
        std::vector<std::string> heard;
    };

    /// The events of that many frames.
    std::vector<std::string> Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) application.Step(1.0 / 60);
        // The exchange hands over the names heard and leaves the list empty, so each call reports
        // its own frames alone.
        return std::exchange(listener.heard, {});
    }

    // Members are built in this order: the application takes the folder's path, loading the
    // template needs the application, and the listener joins the animator's own object to hear its
    // events.
    test::CapturedLog log;
    test::TempFolder data;
    Application application{{.contentFolders = {test::SourceFolder() / "content"}, .dataFolder = data.Path()}};
    Animator& animator = Template<Animator>::Load("models/Character").Instantiate();
    Listener& listener = animator.Owner().Add<Listener>();
};

TEST_F(Character, HasEveryPartThatItsClipsMove) {
    for (const std::string& part : animator.Controller()->Parts()) {
        EXPECT_EQ(animator.Owner().FindByTail(part, Include::Active).size(), 1u) << part;
    }
}

TEST_F(Character, EveryAttackOfACloneHitsAndEnds) {
    for (const std::string state : {"Attack", "RangeAttack", "Mine"}) {
        animator.SetTrigger(state);
        // One frame lets the trigger take hold. The next 60, one second, must hold the whole
        // attack and the way back to Idle.
        Run(1);
        EXPECT_EQ(animator.CurrentState(), state);
        EXPECT_THAT(Run(60), ElementsAre("AttackAnim", "EndAttackAnim"));
        EXPECT_EQ(animator.CurrentState(), "Idle");
    }
}

TEST_F(Character, ThePlayerStrikesOnTheRunForAsLongAsItsFlagIsSet) {
    animator.SetController(Content::Load<AnimatorController>("animations/Player"));
    animator.Play("Run");
    for (const bool ranged : {false, true}) {
        animator.SetBool("IsRangeIdle", ranged);
        animator.Play("Idle", "UpperBody");
        animator.SetBool("IsAttack", true);
        // A second strike begins within this second. Once the flag falls, not even that strike's
        // end event may come, so it is broken off.
        EXPECT_THAT(Run(60), ElementsAre("AttackAnim", "EndAttackAnim", "AttackAnim"));
        animator.SetBool("IsAttack", false);
        EXPECT_THAT(Run(60), ElementsAre());
        // The upper body returns to the idle that IsRangeIdle picks, while the base layer runs on.
        EXPECT_EQ(animator.CurrentState("UpperBody"), ranged ? "RangeIdle" : "Idle");
    }
    EXPECT_EQ(animator.CurrentState(), "Run");
}

}  // namespace
}  // namespace engine
