/*
 * Checks that conditions read from YAML follow the game state, and that a ConditionSubscriber
 * turns such a condition into callbacks. Parse builds the conditions; the tests then change the
 * state through Facade::State() or InventoryManager. A condition asked directly answers from the
 * current state, while a subscriber notices a change at the next
 * ConditionManager::UpdateCondition. The state belongs to the running TestApp, so the app has to
 * be created before the state is touched.
 */
#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/content/Yaml.h"
#include "game/conditions/ConditionManager.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "support/GameContent.h"

namespace game {
namespace {

// Takes value() without checking the parse result, so the text must be valid YAML: a kind name,
// followed by its fields in braces if it has any.
Condition Parse(const std::string& text) {
    Condition condition;
    Reader reader(Reader::Source::Content);
    Codec<Condition>::Read(condition, ParseYaml(text, "test").value(), reader);
    return condition;
}

TEST(Conditions, EachKindReadsItsOwnPartOfTheState) {
    const test::TestApp app(test::SmallGameContent());
    InventoryManager::Load();
    GameState& state = Facade::State();
    StatisticState& statistics = state.StatisticState;

    // The actions capture the state by reference and run later, inside the loop, so building the
    // table changes nothing.
    struct Case {
        std::string condition;
        Action fulfil;
        std::string text;
    };
    // All cases share one state, and what an earlier case fulfilled stays fulfilled. A condition
    // that wrongly read a field set by an earlier case would therefore be ready too soon. The two
    // balloon cases show this: filling PlayerBalloonsItems must not satisfy the condition on the
    // inventory item.
    const std::vector<Case> cases{
        {"ReachedCoinCountConditionData: { _count: 100 }", [&] { statistics.CoinsCount = 100; }, "Reach 100 coins"},
        {"ReachedGemCountConditionData: { _count: 2.5 }", [&] { statistics.GemsCount = 3; }, "Reach 2.5 gems"},
        {"ReachedGunShootCountConditionData: { _count: 1 }", [&] { ++statistics.GunShootCount; }, "Reach 1 gun shoots"},
        {"ReachedSpawnCloneByTriggerCountConditionData: { _count: 1 }", [&] { ++statistics.SpawnCloneByTriggerCount; },
         "Reach 1 spawn clone by trigger"},
        {"TotalTimeInGameConditionData: { _time: 9 }", [&] { statistics.TotalTimeInGameInSeconds = 9; },
         "TotalTimeInGameInSeconds 9"},
        {"TutorialSequenceCompletedConditionData: { _tutorialSequenceName: Move }",
         [&] { state.TutorialState.CompletedTutorialSequenceNames = {"Move"}; }, "Complete Move"},
        {"AdsConditionData: { _hasBanner: true }", [&] { state.GeneralState.IsInterstitialAdsDisabled = true; }, "Ads"},
        {"HasBalloonCountConditionData: { _count: 1 }", [&] { state.InventoryState.PlayerBalloonsItems = {"Balloon"}; },
         "Has 1 balloons"},
        {"HasInventoryBalloonConditionData: { _itemAsset: ItemAssets/Balloon }",
         [] { InventoryManager::AddToItem("Balloon", 1); }, "Has Balloon balloon"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.condition);
        const Condition condition = Parse(test.condition);
        // Checked before the action, since a condition that is ready from the start would
        // otherwise pass.
        EXPECT_FALSE(condition->IsReady());
        test.fulfil();
        EXPECT_TRUE(condition->IsReady());
        EXPECT_EQ(condition->GetTextCondition(), test.text);
    }
}

TEST(Conditions, Combine) {
    const test::TestApp app;
    const std::string yes = "DummyConditionData";
    const std::string no = "FailedConditionData: { _conditionData: DummyConditionData }";
    const auto holds = [](std::string_view kind, std::string_view entries) {
        // Doubled braces are fmt's escape for single ones, so "Or" with no entries gives
        // "OrConditionData: { _conditions: [] }".
        return Parse(fmt::format("{}ConditionData: {{ _conditions: [{}] }}", kind, entries))->IsReady();
    };
    // An empty list is decided by the kind: Or needs one entry that holds and finds none, while
    // And has no entry that fails. In the mixed lists the deciding entry comes last, so stopping
    // at the first one would give the wrong answer.
    EXPECT_FALSE(holds("Or", ""));
    EXPECT_TRUE(holds("Or", no + ", " + yes));
    EXPECT_TRUE(holds("And", ""));
    EXPECT_FALSE(holds("And", yes + ", " + no));
    // A null entry counts as completed.
    EXPECT_TRUE(ConditionExtensions::IsAllCompleted({nullptr}));
}

TEST(ConditionSubscriber, CompletesOnceAtTheFirstUpdateThatFindsItReady) {
    const test::TestApp app(test::SmallGameContent());
    std::string calls;
    ConditionSubscriber subscriber;
    // Kept as a lambda because the same subscriber is initialised twice, the second time after it
    // has completed.
    const auto init = [&] {
        subscriber.Init(
            Parse("ReachedCoinCountConditionData: { _count: 1 }"), [&] { calls += "waits "; },
            [&] {
                calls += "done ";
                // Updating from inside the completion callback must not complete the subscriber
                // again; a second "done" would show in the string.
                ConditionManager::UpdateCondition();
            },
            [&] { calls += "test "; });
    };
    init();
    ConditionManager::UpdateCondition();
    Facade::State().StatisticState.CoinsCount = 1;
    // The coin is already there, but the subscriber's answer changes only with an update.
    EXPECT_FALSE(subscriber.IsReady());
    ConditionManager::UpdateCondition();
    ConditionManager::UpdateCondition();
    init();
    // Init gives "test waits", the update without a coin "test", and the update with one "test
    // done". The nested update, the last update and the second Init add nothing.
    EXPECT_EQ(calls, "test waits test test done ");
}

TEST(ConditionSubscriber, StopsWithItsSceneIfAskedAndAlwaysWithItself) {
    test::Files content = test::SmallGameContent();
    content["scenes/Next.yaml"] = "[]";
    test::TestApp app(content);
    const Condition rich = Parse("ReachedCoinCountConditionData: { _count: 1 }");
    std::string calls;
    // Both subscribers outlive the scene change as local variables, so only the last argument of
    // Init makes the difference between them.
    ConditionSubscriber withScene;
    ConditionSubscriber lasting;
    withScene.Init(
        rich, {}, [&] { calls += "with scene "; }, {}, true);
    lasting.Init(
        rich, {}, [&] { calls += "lasting "; }, {}, false);
    for (const bool clearOnDestroy : {false, true}) {
        // The temporary dies at the end of this statement, before the coin arrives. Its callback
        // must stay silent with either value of the flag.
        std::make_unique<ConditionSubscriber>()->Init(
            rich, {}, [&] { calls += "destroyed "; }, {}, clearOnDestroy);
    }

    World::Current().LoadScene("Next");
    app.Step();
    // The condition comes true only after the scene change, so a callback can come only from a
    // subscription that survived it.
    Facade::State().StatisticState.CoinsCount = 1;
    ConditionManager::UpdateCondition();
    EXPECT_EQ(calls, "lasting ");
}

}  // namespace
}  // namespace game
