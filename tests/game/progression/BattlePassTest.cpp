/*
 * The battle pass is played through its real windows: points are given, cells and buttons are
 * tapped, and the gems held show which rewards arrived. Each test starts from a written save whose
 * base has reached the pass or is one building short of it, mostly with a short season in place of
 * the shipped first one. Relaunch stands for quitting and coming back, with a number of seconds
 * spent away if one is given. The skips between taps leave windows the time to open, close and pay
 * out.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "game/base/buildings/Building.h"
#include "game/base/buildings/BuyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/ui/hud/FlightItemsController.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace {

using namespace game;
using enum BattlePassLevelRewardStatus;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double Day = 86400;

// The header carries the count, so an analytics event can be matched to one reward. Doubled braces
// come out as single ones, and {0} is filled in at both places.
std::string Gems(int count) {
    return fmt::format(
        "{{ Header: Gems{0}, Reward: {{ GiveItemsRewardData: {{ _giveItems: [{{ ItemAsset: ItemAssets/Gem, Count: {0} "
        "}}] }} }} }}",
        count);
}

/// The pass opens at the base's third level, which takes these four buildings. The first quest is won, so the archer
/// capsule, the last of them, can be bought.
std::string BaseSave(bool withArcher) {
    constexpr std::pair<const char*, const char*> Buildings[] = {{"SpawnCloneBuildingState", "SwordsmanCapsule"},
                                                                 {"EmptyBuildingState", "SwordForge"},
                                                                 {"EmptyBuildingState", "LeatherArmoury"},
                                                                 {"SpawnCloneBuildingState", "ArcherCapsule"}};
    std::string built;
    for (const auto& [type, id] : Buildings) {
        // Leaving out the archer capsule keeps the base one building short of the level that opens
        // the pass. The comma is added only after something has been written, so the list stays
        // valid JSON in both cases.
        if (!withArcher && std::string_view(id) == "ArcherCapsule") continue;
        if (!built.empty()) built += ", ";
        built += fmt::format(R"("{1}": {{"$type": "{0}", "BuildingPlaceState": {{"IsBuilt": true}}}})", type, id);
    }
    return fmt::format(
        R"({{"InventoryState": {{"WasGiveStartItems": true}}, "QuestsState": {{"CompletedQuests": ["Quest01"]}},
        "BuildingsState": {{"BuildingPlaceStates": {{{}}}}}}})",
        built);
}

/// A one-day season, and then the shipped second one. Every gem reward is another power of two.
///
///     points  free      premium
///     10      1         2, after the free one
///     20      2 videos  4
///     40      premium   8
TestGame::Options ShortSeason() {
    // The points are totals from the season's start and not steps, so 40 points reach all three
    // levels. As the gem rewards are powers of two, a sum names its parts: 5 can only be 1 + 4.
    const std::string season = fmt::format(R"(BattlePassSeasonAsset:
  Id: Season1
  DaysCount: 1
  CanEndIfAllRewardsCollected: true
  WindowPrefab: templates/ui/pass/Season1Window
  Levels:
    - {{ GetLevelPointsCount: 10, FreeReward: {}, FirstClaimFreeReward: true, PremiumReward: {} }}
    - {{ GetLevelPointsCount: 20, IsRewardedVideo: true, RewardedVideoCount: 2, PremiumReward: {} }}
    - GetLevelPointsCount: 40
      FreeReward: {{ Reward: {{ ActivateBattlePassRewardData: {{ _battlePassSeasonAsset: BattlePass/Season1 }} }} }}
      PremiumReward: {}
)",
                                           Gems(1), Gems(2), Gems(4), Gems(8));
    return {.content = {{"resources/BattlePass/Season1.yaml", season}}, .save = BaseSave(/*withArcher=*/true)};
}

BattlePassController& Pass() {
    return BattlePassController::Instance();
}

// A season must be running, since the pointer is followed unchecked. The end of the last season is
// therefore read from the saved state instead.
BattlePassSeason& Season() {
    return *Pass().CurrentSeason();
}

double GemCount() {
    return InventoryManager::GetItemCount("Gem");
}

void Open(TestGame& game) {
    game.Tap("PassButton/Open");
    game.Skip(0.5);
}

// The tap on the cell only opens the reward panel. Half a second later its button is there to be
// tapped, and that tap gives the reward.
void Claim(TestGame& game, std::string_view cell) {
    game.Tap(cell);
    game.Skip(0.5);
    game.Tap("ClaimButton");
}

// The wait covers the time until the reward window has opened, so that callers can read it or tap
// in it straight away.
void CompleteMiniQuest(TestGame& game) {
    QuestsController::Instance().Quest()->ForceCompleteMiniQuest();
    game.Skip(3.5);
}

TEST(BattlePass, OpensWithTheThirdLevelOfTheBase) {
    TestGame game({.save = BaseSave(/*withArcher=*/false)});
    // Points that come before the pass is open are lost and not saved up: the score is still 0
    // after it opens.
    Pass().TryGivePoints(50);
    game.Skip(1.5);
    EXPECT_FALSE(TestGame::IsShown("PassButton"));

    ASSERT_TRUE(BuyManager::TryForceBuy(TestGame::Find<BuildingBase>("ArcherCapsule").Asset()));
    game.Skip(1.5);
    ASSERT_TRUE(TestGame::IsShown("PassButton"));
    EXPECT_EQ(Season().Score(), 0);
    EXPECT_EQ(Season().MaxLevel(), 15);
}

TEST(BattlePass, RewardsAreClaimedInOrderThroughVideosAndPremium) {
    TestGame game(ShortSeason());
    // 9.5 of 10 points is 0.95 of the first level. The next 30.5 make 40 and pass three levels at
    // once, yet only one event is sent, with the level reached.
    Pass().TryGivePoints(9.5f);
    EXPECT_FLOAT_EQ(Season().NextLevelProgressNormal(), 0.95f);
    EXPECT_FALSE(TestGame::IsShown("PassButton/Mark"));
    Pass().TryGivePoints(30.5f);
    EXPECT_THAT(test::EventsSent(game, "New BP level"), ElementsAre(HasSubstr("3")));
    EXPECT_TRUE(TestGame::IsShown("PassButton/Mark"));

    Open(game);
    // This level has been reached, but Unlock isn't enough to claim it while earlier rewards wait.
    // Taps out of turn must not even open the panel.
    EXPECT_EQ(Season().Levels()[2].FreeRewardStatus(), Unlock);
    for (const char* notItsTurn : {"Level3/Free", "Level1/Premium", "Level2/Premium"}) {
        game.Tap(notItsTurn);
        EXPECT_FALSE(TestGame::IsShown("RewardPanel")) << notItsTurn;
    }

    // Nothing is given until the panel closes, which it also does by itself.
    game.Tap("Level1/Free");
    game.Skip(4.5);
    EXPECT_EQ(GemCount(), 0);
    // The panel was left alone for 4.5 seconds without paying. Within the next second it closes by
    // itself, and the gem arrives.
    game.Skip(1);
    EXPECT_EQ(GemCount(), 1);

    game.WatchVideo("Level2/Watch");

    game.Skip(1);
    EXPECT_EQ(TestGame::TextOf("Level2/Watch/Watched/Label"), "1/2");
    // One video of two leaves the reward locked. The second opens the level's premium reward,
    // although premium itself isn't active yet.
    EXPECT_EQ(Season().Levels()[1].PremiumRewardStatus(), Lock);
    game.WatchVideo("Level2/Watch");

    game.Skip(1);
    EXPECT_FALSE(TestGame::IsShown("Level2/Watch"));
    Claim(game, "Level2/Premium");
    EXPECT_EQ(GemCount(), 1 + 4);

    // Premium sends the turn back to the first level.
    Claim(game, "Level3/Free");
    EXPECT_TRUE(TestGame::IsShown("PremiumUnlocked"));
    // Premium is now active, but the third level's reward has to wait for the first level's, which
    // was passed over until now.
    EXPECT_EQ(Season().Levels()[2].PremiumRewardStatus(), Unlock);
    Claim(game, "Level1/Premium");
    EXPECT_THAT(test::EventsSent(game, "BP reward received").back(),
                testing::AllOf(HasSubstr("premium"), HasSubstr("Gems2")));

    // Premium and the claims must survive the restart, while the notice about premium must not be
    // shown again. The last claim then completes 1 + 2 + 4 + 8 = 15.
    game.Relaunch();
    Open(game);
    EXPECT_FALSE(TestGame::IsShown("PremiumUnlocked"));
    Claim(game, "Level3/Premium");
    EXPECT_EQ(GemCount(), 1 + 2 + 4 + 8);

    // With everything collected it ends early, but only at the next map.
    EXPECT_EQ(Season().Asset().Id, "Season1");
    game.Relaunch();
    EXPECT_EQ(Season().Asset().Id, "Season2");
}

TEST(BattlePass, AnOverdueSeasonGivesWhatWasUnclaimedExactlyOnce) {
    TestGame game(ShortSeason());
    // 25 points reach the first two levels. With premium active, three rewards are left open: 1
    // free gem and the premium 2 and 4, the latter without its videos.
    Pass().TryGivePoints(25);
    Season().ActivatePremium();
    EXPECT_EQ(Season().Levels()[0].PremiumRewardStatus(), Unlock) << "it waits for the free one";

    // This is a minute past the end of the one-day season. The button is gone, and a window lists
    // the three rewards instead.
    game.Relaunch(Day + 60);
    EXPECT_FALSE(TestGame::IsShown("PassButton"));
    EXPECT_EQ(TestGame::Find("Content/Rewards").Children().size(), 3U);

    // Quitting at the window loses nothing.
    game.Relaunch();
    game.Skip(0.5);
    EXPECT_EQ(GemCount(), 0);
    game.Tap("ClaimButton");
    // The 7 gems are given only by this tap, so the restart before it neither lost nor doubled
    // them.
    EXPECT_EQ(GemCount(), 1 + 2 + 4);
    // As the other prizes do, these fly to the counter: a gem for each one given, from the cell that listed it.
    const std::vector<Image*> flying = FlightItemsController::Instance().Owner().GetAllInChildren<Image>();
    EXPECT_EQ(flying.size(), 1U + 2 + 4);
    EXPECT_TRUE(TestGame::IsShown("PassButton"));
    EXPECT_EQ(Season().Asset().Id, "Season2");
    // The new season has its full length from now on. Counted from the end of the old one it would
    // be about 60 seconds short, well outside the margin of 2.
    EXPECT_NEAR(static_cast<double>(Season().TimeLeftInSeconds()), Season().Asset().DaysCount * Day, 2);

    // The last season has nothing to give, and nothing follows it.
    game.Relaunch(100 * Day);
    EXPECT_EQ(GemCount(), 1 + 2 + 4);
    EXPECT_FALSE(TestGame::IsShown("ClaimButton"));
    EXPECT_FALSE(TestGame::IsShown("PassButton"));
    EXPECT_EQ(Facade::State().BattlePassState.CurrentSeasonId, "");
}

TEST(BattlePass, RewardWindowsShowAndGivePointsWhileLevelsRemain) {
    // A multiplier of its own while the pass gains levels, to show which one is at work.
    TestGame::Options options = ShortSeason();
    const std::string file = "resources/GeneralSettings.yaml";
    std::string settings = TestGame::Shipped(file);
    const std::string line = "WithBPMiniQuestAdsRewardMultiplier: 3";
    // Without this check a changed settings file would make replace throw on npos, and the test
    // would not say why.
    ASSERT_NE(settings.find(line), std::string::npos);
    options.content[file] = settings.replace(settings.find(line), line.size(), "WithBPMiniQuestAdsRewardMultiplier: 2");
    TestGame game(options);
    Pass().TryGivePoints(15);
    CompleteMiniQuest(game);
    game.Skip(2);
    EXPECT_EQ(TestGame::TextOf("Score/Gain"), "+10");
    // The gain would raise 15 points to 25. Counted from the first level's 10, that is 15 of the
    // 10 needed for the second, so the bar is capped at full.
    EXPECT_EQ(TestGame::TextOf("Score/Points/Label"), "15/10");
    EXPECT_EQ(TestGame::Find<Image>("Score/Points/Fill").FillAmount(), 1);
    // The free lock has shrunk away because the next level is reached. The premium lock keeps its
    // size, as premium was never activated.
    EXPECT_LT(TestGame::Find("NextFree/Lock").LocalScale().x, 0.1f);
    EXPECT_EQ(TestGame::Find("NextPremium/Lock").LocalScale().x, 1);
    game.Tap("ClaimButton");
    EXPECT_EQ(Season().Score(), 25);

    CompleteMiniQuest(game);
    game.WatchVideo("Video/VideoButton");

    game.Skip(1);
    // The video doubles the 10 points by the changed multiplier: 25 + 20 = 45, which is past the
    // last level at 40.
    EXPECT_EQ(Season().Score(), 25 + 10 * 2);

    // No level is left, so the window has no place for the score and the ordinary multiplier of 3
    // applies. The points are still added: 45 + 30 = 75.
    CompleteMiniQuest(game);
    EXPECT_FALSE(TestGame::IsShown("ScoreSlot"));
    game.WatchVideo("Video/VideoButton");

    game.Skip(1);
    EXPECT_EQ(Season().Score(), 45 + 10 * 3);
}

}  // namespace
