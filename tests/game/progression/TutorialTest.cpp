/*
 * Swaps in small lesson templates and follows the tutorial through its cards, its arrow, the list
 * of completed sequences and the analytics events. Sequences and steps that need no input pass by
 * themselves while the game starts, so a test first checks what is already recorded and then taps
 * GotIt to move on. Completion is saved by sequence name, which decides what plays again after a
 * relaunch.
 */
#include <gmock/gmock.h>

#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace {

using namespace game;
using test::TestGame;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<std::string>& Completed() {
    return Facade::State().TutorialState.CompletedTutorialSequenceNames;
}

TestGame::Options WithLessons(const std::string& lessons) {
    return {.content = {{"templates/tutorial/Lessons.yaml", lessons}}};
}

TEST(Tutorial, SequencesPlayInTurnAndOnlyOnce) {
    // A null force-end condition switches off the default one. Outgrown leaves it out and is
    // therefore ended before its card can show, while Later is listed first but has to wait for
    // Cards.
    TestGame game(WithLessons(R"(
TutorialController: { _sequences: [Later, Empty, Cards, Outgrown, CardsAgain] }
children:
  - name: Later
    TutorialSequence:
      _name: Later
      _startConditionData: { TutorialSequenceCompletedConditionData: { _tutorialSequenceName: Cards } }
      _forceEndConditionData: null
      _steps: [DummyTutorialStep, GoToTargetTutorialStep]
  - { name: Empty, TutorialSequence: { _name: Empty, _forceEndConditionData: null } }
  - name: Cards
    TutorialSequence:
      _name: Cards
      _forceEndConditionData: null
      _steps:
        - ShowUITutorialStep: { _text: One, _goToTarget: FirstPad, _tutorialArrowType: Any }
        - ShowUITutorialStep: { _text: Two }
  - { name: Outgrown, TutorialSequence: { _name: Outgrown, _steps: [ShowUITutorialStep] } }
  - { name: CardsAgain, TutorialSequence: { _name: Cards, _forceEndConditionData: null } }
)"));
    // Neither the sequence without steps nor the target without an arrow holds anything up.
    EXPECT_THAT(Completed(), ElementsAre("Outgrown", "Empty"));
    // The flag in the event tells a forced end from a normal one: true for Outgrown, false for
    // Empty, which simply had no steps to play.
    EXPECT_THAT(
        test::EventsSent(game, "Tutorial sequence completed"),
        ElementsAre(AllOf(HasSubstr("Outgrown"), HasSubstr("true")), AllOf(HasSubstr("Empty"), HasSubstr("false"))));
    game.Tap("GotIt");
    EXPECT_EQ(TestGame::TextOf("Card/Words"), "Two");

    game.Relaunch();
    // Only whole sequences are saved, so Cards starts over from its first card although that one
    // was already dismissed.
    EXPECT_EQ(TestGame::TextOf("Card/Words"), "One");
    game.Tap("GotIt");
    game.Tap("GotIt");
    EXPECT_FALSE(TestGame::IsShown("GotIt"));
    // Finishing Cards releases Later, whose two steps need no tap and pass at once.
    EXPECT_THAT(Completed(), ElementsAre("Outgrown", "Empty", "Cards", "Later"));
    // A second sequence of a name already recorded is reported again, and recorded no more.
    EXPECT_THAT(test::EventsSent(game, "Tutorial sequence completed"),
                ElementsAre(AllOf(HasSubstr("Cards"), HasSubstr("false")), HasSubstr("Later"), HasSubstr("Cards")));
    // Two steps of Cards and two of Later since the relaunch; the second sequence named Cards has
    // none.
    EXPECT_EQ(test::EventsSent(game, "Tutorial step").size(), 4u);
}

TEST(Tutorial, TheArrowLeavesThePlayerForItsTargetWithinTheStepsRange) {
    TestGame game(WithLessons(R"(
TutorialController: { _tutorialArrow: Arrow, _sequences: [Ranges] }
children:
  - { name: FiveAway, template: templates/tutorial/Target, position: [-1.6, 0, -30.8] }
  - name: Ranges
    TutorialSequence:
      _name: Ranges
      _forceEndConditionData: null
      _steps:
        - ShowUITutorialStep: { _goToTarget: FiveAway, _tutorialArrowType: Any }
        - ShowUITutorialStep: { _goToTarget: FiveAway, _tutorialArrowType: Any, _tutorialArrowRange: Long }
)"));
    const Object& arrow = TestGame::Find("Tutorial/Arrow");
    // The target lies at z -30.8, five units further on. That is beyond the default range, so the
    // arrow stays with the player and points along negative z towards it.
    EXPECT_NEAR(arrow.Position().z, -25.8, 0.1);
    EXPECT_LT(arrow.Forward().z, -0.9);

    game.Tap("GotIt");
    game.Run(0.5);
    // The Long range does cover five units, so the arrow moves over to the target and points down
    // at it.
    EXPECT_LT(arrow.Position().z, -29);
    EXPECT_LT(arrow.Forward().y, -0.8);

    game.Tap("GotIt");
    // No step is left to need the arrow, so it must vanish with the last card.
    EXPECT_FALSE(TestGame::IsShown("Tutorial/Arrow/View"));
}

}  // namespace
