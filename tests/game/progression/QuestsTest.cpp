/*
 * Plays a two-quest chain in a running TestGame and checks how kills and mined items turn into
 * progress, rewards, windows and saved state. Chain supplies content and a save, Kill raises the
 * kill event directly instead of fighting a battle, and the results are read from the live quest,
 * the saved state and the screen. Saved and Running look their objects up again on every call, so
 * they can still be used after a test relaunches or reloads the game. Each test builds its own
 * game, so no progress is shared between them.
 */
#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/content/Yaml.h"
#include "engine/core/Time.h"
#include "engine/scene/ContentCheck.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/StatisticController.h"
#include "game/battle/damage/DamageManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/maps/MapSwitchManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/LoadingManager.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace {

using namespace game;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;

/// A quest without enemies. Its mini-quests are named "<id>1" and so on, and pay 10, 20, 30... gems.
std::string QuestFile(const std::string& kind, const std::string& id, const std::string& arena,
                      const std::vector<int>& targets, const std::string& more = "") {
    // The extra text goes in ahead of MiniQuestDatas, so it must be whole lines, indented by two
    // spaces and ending in a newline. With no targets the list key is left without a value, and
    // the caller has to append one.
    std::string text =
        fmt::format("{0}:\n  Id: {1}\n  ArenaSceneName: {2}\n  FinishMatchText: Won {1}\n{3}  MiniQuestDatas:\n", kind,
                    id, arena, more);
    // The number gives both name and pay: targets {5, 2, 10} for Dig become Dig1, Dig2 and Dig3,
    // paying 10, 20 and 30 gems.
    for (int number = 1; const int target : targets) {
        text += fmt::format(
            "    - {{ Name: {}{}, TargetCount: {}, RewardData: {{ GiveItemsRewardData: "
            "{{ _giveItems: [{{ ItemAsset: ItemAssets/Gem, Count: {} }}] }} }} }}\n",
            id, number, target, number * 10);
        ++number;
    }
    return text;
}

/// The chain is Hunt, four mini-quests of two kills, then Dig, for 5, 2 and 10 coins. The player starts with nothing.
TestGame::Options Chain(const std::string& questsState = "{}") {
    // The argument is spliced into the save unquoted, so it must be a complete JSON object. The
    // start items are marked as already given, which lets the tests read the gem count as rewards
    // alone.
    return {.content = {{"resources/QuestAssets/QuestsAsset.yaml", "QuestsAsset: { QuestAssets: [Hunt, Dig] }"},
                        {"Hunt.yaml", QuestFile("KillQuestAsset", "Hunt", "Meadow", {2, 2, 2, 2})},
                        {"Dig.yaml",
                         QuestFile("MiningQuestAsset", "Dig", "Desert", {5, 2, 10}, "  ItemAsset: ItemAssets/Coin\n")}},
            .save = R"({"InventoryState": {"WasGiveStartItems": true}, "QuestsState": )" + questsState + "}"};
}

QuestsState& Saved() {
    return Facade::State().QuestsState;
}

// Dereferences the controller's quest, so it is meant for moments when one is running; after the
// last mini-quest the tests read Saved() instead.
Quest& Running() {
    return *QuestsController::Instance().Quest();
}

double Gems() {
    return InventoryManager::GetItemCount("Gem");
}

// The victim is Enemy1 whoever the killer is, and one event is raised per kill, so a large count
// can run through several mini-quests in a single call.
void Kill(int count, CloneSide killer = CloneSide::Player) {
    for (; count > 0; --count) DamageManager::OnKill().Raise(killer, CloneSide::Enemy1);
}

// A failed ASSERT in a helper leaves only the helper, so the calling test goes on without the tap.
// The extra 0.3 keeps the tap off the very frame in which the button appears.
void TapWhenShown(TestGame& game, std::string_view tail) {
    ASSERT_TRUE(game.RunUntil([&] { return TestGame::IsShown(tail); }, 10)) << tail;
    game.Run(0.3);
    game.Tap(tail);
}

TEST(Quests, KillsOfThePlayersSideEarnRewardsThatAreClaimedInOrder) {
    TestGame game(Chain());
    // Kills made by Enemy2 must not count: after these three and one by the player the goal reads
    // 1/2.
    Kill(3, CloneSide::Enemy2);
    Kill(1);
    EXPECT_EQ(TestGame::TextOf("Goal/Text"), "Kills\n1/2");
    // Opposite x values mean that the first and third markers are centred around the middle one.
    // The fourth mini-quest gets no Marker4.
    EXPECT_FLOAT_EQ(TestGame::Find("Marker1").LocalPosition().x, -TestGame::Find("Marker3").LocalPosition().x);
    EXPECT_FALSE(TestGame::IsShown("Marker4"));

    // With the kill above this makes five: two finish Hunt1, two finish Hunt2 and the last falls
    // to Hunt3.
    Kill(4);
    EXPECT_EQ(StatisticController::Instance().GetLastMiniQuestCompleted(), "Hunt2");
    EXPECT_EQ(StatisticController::Instance().GetLastMiniQuestStarted(), "Hunt3");
    game.KillAndRelaunch();
    ASSERT_EQ(Running().GetCompletedMiniQuestCount(), 2) << "a completion is saved at once";

    ASSERT_TRUE(game.RunUntil([] { return TestGame::IsShown("ClaimButton"); }, 5));
    // The reward window stops time while it is open, and the quest bar is lifted above the popups
    // for as long. Both must be undone by the claim.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_GT(TestGame::Find<Canvas>("QuestBar").SortingOrder(), TestGame::Find<Canvas>("/Popups").SortingOrder());
    TapWhenShown(game, "ClaimButton");
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(TestGame::Find<Canvas>("QuestBar").SortingOrder(), TestGame::Find<Canvas>("/Popups").SortingOrder());
    // Hunt1 is claimed and shows as done; Hunt2 is complete but unclaimed, so its marker still
    // offers the chest.
    EXPECT_TRUE(TestGame::IsShown("Marker1/Done"));
    EXPECT_TRUE(TestGame::IsShown("Marker2/Chest"));
    Kill(1);
    EXPECT_FLOAT_EQ(Running().GetCurrentViewQuestProgress(false, 0.05f), 0.58125f);

    TapWhenShown(game, "Video/VideoButton");
    game.Skip(5);
    TapWhenShown(game, "RewardedAd/Close");
    game.Skip(3);
    // The video triples Hunt2's 20 gems, so the total is 10 + 60 = 70.
    EXPECT_EQ(Gems(), 10 + 20 * 3);
    EXPECT_FALSE(TestGame::IsShown("ClaimButton"));
    EXPECT_THAT(test::EventsSent(game, "Miniquest get reward"),
                ElementsAre(HasSubstr("auto"), HasSubstr("button_click")));
}

TEST(Quests, TheFinishWindowOutlivesItsQuestAndWhatIsLeftOpenComesWithTheNextArena) {
    TestGame game(Chain());
    // Four mini-quests of two kills take eight; the ninth finds the quest already over and must do
    // no harm.
    Kill(9);
    EXPECT_EQ(QuestsController::Instance().GetCurrentQuestType(), QuestType::None);
    EXPECT_TRUE(Facade::State().MatchState.IsFinished);

    ASSERT_TRUE(game.RunUntil([] { return TestGame::IsShown("ClaimButton"); }, 5));
    EXPECT_EQ(TestGame::TextOf("Story"), "Won Hunt");
    TapWhenShown(game, "ClaimButton");
    EXPECT_EQ(Gems(), 10);
    // Only Hunt1 was claimed by hand. Moving on to the next arena pays the other three, 20 + 30 +
    // 40, without a window for each.
    game.RunToMap();
    EXPECT_EQ(Gems(), 10 + 20 + 30 + 40);
    EXPECT_TRUE(TestGame::IsShown("/Desert"));
    EXPECT_EQ(Running().Asset().Id, "Dig");
    // The index is not reset with the new quest: Dig has just begun, yet it still holds Hunt's
    // four.
    EXPECT_EQ(Saved().MiniQuestIndex, 4);
}

TEST(Quests, AGameEndedAtTheFinishWindowComesBackToIt) {
    TestGame game(Chain());
    // Exactly enough kills to finish Hunt, with no time run before the game is killed, so the
    // window must be rebuilt from the save alone.
    Kill(8);
    game.KillAndRelaunch();
    TapWhenShown(game, "ClaimButton");
    game.RunToMap();
    EXPECT_EQ(Gems(), 10 + 20 + 30 + 40);
}

TEST(Quests, AWindowThatOpensAsTheSceneGoesDoesNotPauseTheNext) {
    TestGame game(Chain());
    MapSwitchManager::LoadScene(MapSwitchManager::MapSwitchName());
    // The scene is already being replaced when the game is stopped. A pause left behind by the old
    // scene would freeze the new one at a time scale of 0.
    LoadingManager::StopGame();
    game.Step(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Quests, AKillCountsOnceAfterAReload) {
    TestGame game(Chain());
    // Were the old scene's quest still listening after the reload, one kill would count twice and
    // complete Hunt1, giving a progress of 0 and a completed count of 1.
    MapSwitchManager::Reload();
    game.RunToMap();
    Kill(1);
    EXPECT_EQ(Saved().CurrentQuest->MiniQuestProgressCount, 1);
    EXPECT_EQ(Saved().CurrentQuest->CompletedMiniQuestCount, 0);
}

TEST(Quests, MiningCountsTheNetGainAndCarriesTheSurplusOver) {
    TestGame game(Chain(R"({"CompletedQuests": ["Hunt"]})"));
    TapWhenShown(game, "GoButton");
    // Dig counts coins, so the gems must leave the goal alone, while the withdrawal takes its
    // progress below zero.
    InventoryManager::AddToItem("Gem", 50);
    InventoryManager::Withdraw("Coin", 3);
    EXPECT_EQ(TestGame::TextOf("Goal/Text"), "Resources\n-3/5<sprite name=\"coin\">");

    // The net gain is -3 + 11 = 8. Dig1 takes 5, and the 3 left over would cover Dig2's target of
    // 2, but one change completes no more than one mini-quest.
    InventoryManager::AddToItem("Coin", 11);
    EXPECT_EQ(Running().GetCompletedMiniQuestCount(), 1) << "the surplus of 3 waits for the next change or start";
    game.Relaunch();
    EXPECT_EQ(Running().GetCompletedMiniQuestCount(), 2);
    // MiningCount keeps the whole net gain and is not reduced by completed targets: 8 - 5 - 2
    // leaves 1 towards Dig3.
    EXPECT_EQ(Running().State().MiningCount, 8);
    EXPECT_FALSE(TestGame::IsShown("GoButton")) << "it is explained once";
}

TEST(Quests, AMiniQuestThatASavedSurplusCompletesOffersItsRewardOnce) {
    // The saved progress already equals Hunt1's target of 2, so it completes at the start without
    // a kill. A second offer would stop time again or pay another 10 gems.
    TestGame game(Chain(R"({"CurrentQuest": {"Id": "Hunt", "MiniQuestProgressCount": 2}})"));
    TapWhenShown(game, "ClaimButton");
    game.Skip(4);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Quests, TheLastQuestRepeatsWithFreshProgress) {
    TestGame game(Chain(R"({"CompletedQuests": ["Hunt", "Dig"], "CurrentQuest": {"Id": "Dig", "IsCompleted": true,
                            "CompletedMiniQuestCount": 3, "CollectRewardMiniQuestCount": 3, "WasShowTutorialWindow": true}})"));
    EXPECT_EQ(Running().GetCompletedMiniQuestCount(), 0);
    // The explanation comes again although the save says it was shown, because the repeated quest
    // starts with a fresh state.
    EXPECT_TRUE(TestGame::IsShown("GoButton"));
    Running().ForceCompleteAllMiniQuests();
    EXPECT_TRUE(QuestsController::Instance().WasQuestCompleted);
    // Finishing Dig a second time must not enter it twice in the list.
    EXPECT_THAT(Saved().CompletedQuests, ElementsAre("Hunt", "Dig"));
}

TEST(Quests, AnySavedQuestLeadsOn) {
    struct Case {
        std::string currentQuest;
        QuestType running;
    };
    // An id that is not in the chain falls back to Hunt, negative counts still leave Hunt running,
    // and a count far above its four mini-quests is treated as a finished quest whose rewards wait
    // to be claimed.
    for (const auto& [currentQuest, running] : {
             Case{R"({"Id": "Gone", "CompletedMiniQuestCount": 2})", QuestType::Kill},
             Case{R"({"Id": "Hunt", "CompletedMiniQuestCount": -4, "CollectRewardMiniQuestCount": -9,
                      "MiniQuestProgressCount": -1e300})",
                  QuestType::Kill},
             Case{R"({"Id": "Hunt", "CompletedMiniQuestCount": 2147483647})", QuestType::None},
         }) {
        SCOPED_TRACE(currentQuest);
        TestGame game(Chain(R"({"CurrentQuest": )" + currentQuest + "}"));
        game.Skip(3);
        EXPECT_EQ(Saved().CurrentQuest->Id, "Hunt");
        EXPECT_EQ(QuestsController::Instance().GetCurrentQuestType(), running);
        EXPECT_EQ(TestGame::IsShown("ClaimButton"), running == QuestType::None);
    }
}

TEST(Quests, AnEmptyChainOrAQuestWithNoGoalIsAContentFault) {
    for (const auto& [file, text] : {
             std::pair<std::string, std::string>{"resources/QuestAssets/QuestsAsset.yaml",
                                                 "QuestsAsset: { QuestAssets: [] }"},
             {"Hunt.yaml", QuestFile("KillQuestAsset", "Hunt", "Meadow", {}) + "    []\n"},
         }) {
        SCOPED_TRACE(file);
        TestGame::Options options = Chain();
        // This replaces the file that Chain supplied. For Hunt the appended brackets give
        // MiniQuestDatas an empty list, so the fault tested is a list without entries and not a
        // missing value.
        options.content[file] = text;
        // The test runs the content check itself, so the game must not start on the faulty content
        // first.
        options.stage = TestGame::Stage::Unstarted;
        TestGame game(options);
        EXPECT_FALSE(engine::CheckContent());
        EXPECT_THAT(game.Log().TakeErrors(), testing::Contains(HasSubstr("needs at least one entry")));
    }
}

TEST(Quests, ABarWithTooFewMarkersSaysSoAndStillFollowsTheQuest) {
    TestGame::Options options = Chain();
    options.content["Hunt.yaml"] = QuestFile("KillQuestAsset", "Hunt", "Meadow", {1, 1, 1, 1, 1, 1, 1, 1});
    TestGame game(options);
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("MiniQuestsProgressUI: too few markers for 8 mini quests"));
    // Each target is a single kill, so seven kills complete seven of the eight and the quest is
    // still running. One claim then pays for the first alone.
    Kill(7);
    EXPECT_EQ(Running().GetCompletedMiniQuestCount(), 7);
    TapWhenShown(game, "ClaimButton");
    EXPECT_EQ(Gems(), 10);
}

TEST(Quests, TheHidingWindowOffersTheVideoFirstAndThePlainClaimAfterIt) {
    TestGame::Options options = Chain(R"({"CurrentQuest": {"Id": "Hunt", "CompletedMiniQuestCount": 1}})");
    options.content.insert({"templates/ui/quests/RewardWindow.yaml", R"(
template: templates/ui/quests/Celebration
MiniQuestRewardWindowUI:
  _data: { AdsRewardButton: Video, GeneralRewardButton: ClaimButton, FadeBackgroundUI: ., WindowScaleUpObject: Frame }
)"});
    TestGame game(options);
    // Time stops when the window opens, so the samples below are measured from that moment.
    ASSERT_TRUE(game.RunUntil([] { return Time::Scale() == 0; }, 5));
    std::string shown;
    for (int second = 0; second < 6; ++second) {
        game.Skip(second == 0 ? 0.6 : 1);
        // One letter per sample, with the video taking precedence should both buttons be up.
        shown += TestGame::IsShown("VideoButton") ? 'v' : TestGame::IsShown("ClaimButton") ? 'c' : '-';
    }
    // The samples fall at 0.6, 1.6, 2.6, 3.6, 4.6 and 5.6 seconds: nothing yet, the video for
    // three of them, a gap while it goes, then the plain claim.
    EXPECT_EQ(shown, "-vvv-c");
}

TEST(Quests, ConditionsFollowTheChain) {
    TestGame game(Chain());
    Conditions conditions;
    Reader reader(Reader::Source::Content);
    // The order of this list is the order of the digits compared below.
    Codec<Conditions>::Read(conditions,
                            ParseYaml(R"(
- QuestTypeConditionData: { _questType: Kill }
- MiniQuestStartedConditionData: { _questAsset: Hunt }
- MiniQuestStartedConditionData: { _questAsset: Hunt, MiniQuestStartedCount: 3 }
- MiniQuestCompletedConditionData: { _questAsset: Hunt, MiniQuestCompleteCount: 3 }
- QuestCompletedConditionData: { _questAsset: Hunt }
- MiniQuestStartedConditionData: { _questAsset: Dig }
)",
                                      "test")
                                .value(),
                            reader);
    const auto ready = [&] {
        std::string marks;
        for (const Condition& condition : conditions) marks += condition->GetCurrentProgressText();
        return marks;
    };

    // Every pass completes one mini-quest after comparing. Four kills start Hunt3 and set the
    // third digit, six complete it and set the fourth, and the last pass finishes Hunt.
    for (const char* expected : {"110000", "110000", "111000", "111100"}) {
        EXPECT_EQ(ready(), expected);
        Kill(2);
    }
    MapSwitchManager::Reload();
    game.RunToMap();
    // Dig is a mining quest, so the first digit drops to 0, while what was reached in Hunt still
    // counts after the quest has changed.
    EXPECT_EQ(ready(), "011111");
}

}  // namespace
