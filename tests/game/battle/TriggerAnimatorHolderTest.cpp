/*
 * Checks a helper that keeps a family of animator triggers exclusive: setting one resets its
 * siblings and leaves foreign triggers alone, in their order. The cases share one animator and one
 * holder, and the errors they log are read together at the end.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "game/battle/equipment/TriggerAnimatorHolder.h"
#include "support/TestApp.h"

namespace game {
namespace {

using engine::Animator;
using test::TestApp;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

TEST(TriggerAnimatorHolder, SetsOneOfTheFamilyAndResetsTheOthersLeavingTheRestInOrder) {
    TestApp app = TestApp::WithScene("[{ name: Doll }]");
    Animator& animator = app.Find("Doll").Add<Animator>();
    const std::vector<TriggerAnimationData> family{{"Idle", "Idle"}, {"Run", "Run"}, {"Attack", "Attack"}};
    TriggerAnimatorHolder holder;
    holder.Init(animator, family);

    struct Case {
        std::vector<std::string> before;
        std::string name;
        std::vector<std::string> after;
    };
    // Wave and Nod are outside the family and survive. A trigger already set keeps its place and
    // is not added twice. Jump is unknown: the family is still reset, but nothing is set.
    const Case cases[] = {{{}, "Run", {"Run"}},
                          {{"Idle", "Wave", "Attack"}, "Run", {"Wave", "Run"}},
                          {{"Run", "Wave", "Idle"}, "Run", {"Run", "Wave"}},
                          {{"Wave", "Attack", "Nod"}, "Idle", {"Wave", "Nod", "Idle"}},
                          {{"Attack", "Wave"}, "Jump", {"Wave"}}};
    for (const auto& [before, name, after] : cases) {
        // Clears what the previous case left behind.
        animator.ResetTriggersIf([](std::string_view) { return true; });
        for (const std::string& trigger : before) animator.SetTrigger(trigger);
        holder.SetTrigger(name);
        EXPECT_THAT(animator.Triggers(), ElementsAreArray(after)) << name;
    }
    // A holder that was never given an animator logs the same error instead of crashing.
    TriggerAnimatorHolder{}.SetTrigger("Run");
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre(HasSubstr("data is null for trigger = Jump"), HasSubstr("data is null for trigger = Run")));
}

}  // namespace
}  // namespace game
