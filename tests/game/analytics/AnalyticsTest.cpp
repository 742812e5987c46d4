/*
 * Checks what reaches the analytics services and how the play statistics behind it are counted.
 * The tests start a game, some from a prepared save, trigger reports or let time pass, and read
 * back the lines the services wrote through AnalyticsLines, EventsSent or Receivers. Statistics
 * live in the saved state and carry over a relaunch, while the events that EventsSent finds start
 * afresh with it. One test puts in its own backend, to decide when it becomes available and on
 * which thread the answer arrives.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/analytics/AdRevenueAnalyticsData.h"
#include "game/analytics/AnalyticsBackendProvider.h"
#include "game/analytics/AnalyticsSettingsAsset.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "services/Services.h"
#include "services/ads/AdReports.h"
#include "services/analytics/AnalyticsBackend.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::AnalyticsLines;
using test::EventsSent;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

/// The services that heard of that name, in order.
std::string Receivers(const TestGame& game, std::string_view name) {
    // The service name sits between this prefix of 12 characters and the next quote, so a line
    // that begins {"service":"metrics" gives metrics.
    const std::size_t start = std::string_view(R"({"service":")").size();
    std::string receivers;
    for (const std::string& line : AnalyticsLines(game, name)) {
        receivers += (receivers.empty() ? "" : " ") + line.substr(start, line.find('"', start) - start);
    }
    return receivers;
}

TEST(Analytics, AreRoutedByKindAndRegionAndNowhereInTheEditor) {
    // DE differs from the other regions in one point: product misses the events there, yet still
    // gets the TotalCoins property. Ad revenue and impressions take the same way in all three.
    const struct {
        const char* region;
        bool isEditor;
        const char *event, *property, *revenue, *impression;
    } cases[] = {
        {"US", false, "product metrics", "product", "attribution metrics", "backend"},
        {"TR", false, "product metrics", "product", "attribution metrics", "backend"},
        {"DE", false, "metrics", "product", "attribution metrics", "backend"},
        {"US", true, "", "", "", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.region);
        TestGame game({.isEditor = expected.isEditor, .region = expected.region, .stage = TestGame::Stage::Loading});
        // Sent while the game is still loading, so it is dropped rather than kept until the
        // services are up.
        ProxyAnalytics::SendPlayerDeath();
        game.RunToMap();
        ProxyAnalytics::SendLevelComplete(12);
        ProxyAnalytics::AdRevenueCompleted({.AdRevenue = 0.5, .NetworkName = "payer"}, {});

        EXPECT_EQ(Receivers(game, "Player death"), "") << "sent before the providers were there";
        EXPECT_EQ(Receivers(game, "level_complete_12"), expected.event);
        EXPECT_EQ(Receivers(game, "TotalCoins"), expected.property);
        EXPECT_EQ(Receivers(game, "payer"), expected.revenue);
        EXPECT_EQ(Receivers(game, "ad_impression"), expected.impression);
        EXPECT_EQ(game.DataFile("analytics.jsonl").empty(), expected.isEditor);
    }
}

TEST(Analytics, NoKeyIsLoggedOrWritten) {
    TestGame game;
    std::string written = game.DataFile("analytics.jsonl");
    // Joins the info log to the data file, so that one search per key covers both.
    for (const std::string& line : game.Log().Take(LogLevel::Info)) written += line;
    for (const std::string& key : {Facade::AnalyticsSettings().ProductAnalyticsKey, Facade::AnalyticsSettings().DevKey,
                                   Facade::AdsSettings().AdSdkKey, Facade::AdsSettings().SecondNetworkAppKey}) {
        EXPECT_EQ(written.find(key), std::string::npos) << key;
    }
}

TEST(Analytics, KeysOfAnotherFormAreReportedWhenLoaded) {
    TestGame game({.content = {{"resources/AnalyticsSettings.yaml",
                                "AnalyticsSettingsAsset: { ProductAnalyticsKey: 0000000000000000000000000000000A, "
                                "DevKey: Local-AttributionKey00 }"}},
                   .stage = TestGame::Stage::Unstarted});
    // The settings are read on first use, and the unstarted stage leaves that first use to this
    // line. Both keys are reported before the throw, not just the first that fails.
    EXPECT_ANY_THROW(Facade::AnalyticsSettings());
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("ProductAnalyticsKey"), HasSubstr("DevKey")));
}

/// A backend that answers when the test says so.
struct SlowBackend : services::AnalyticsBackend, services::BackendApp {
    // Keeps the callback instead of calling it, so answer is empty until Init has asked and must
    // not be called before that.
    void CheckDependencies(std::function<void(services::DependencyStatus)> onChecked) override { answer = onChecked; }
    services::BackendApp& DefaultApp() override { return *this; }
    void LogEvent(const std::string&, const services::Parameters&) override { ++events; }

    std::function<void(services::DependencyStatus)> answer;
    int events = 0;
};

TEST(Analytics, TheBackendHearsOfAdsOnlyOnceItsWorkerFindsItAvailable) {
    TestGame game({.stage = TestGame::Stage::Unstarted});
    // Put in place before Init, so that the provider asks this backend whether it is available.
    services::Services::Current().backend = std::make_unique<SlowBackend>();
    auto& backend = static_cast<SlowBackend&>(*services::Services::Current().backend);
    AnalyticsBackendProvider::Init();

    backend.answer(services::DependencyStatus::Missing);
    AnalyticsBackendProvider::SendAdImpression({});
    EXPECT_EQ(backend.events, 0);
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("Missing")));

    // Declared after game, so it joins before the game and its backend are destroyed. It runs on
    // its own copy of the callback.
    const std::jthread worker(backend.answer, services::DependencyStatus::Available);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Impressions sent before the answer are dropped. The first to get through ends the loop, so
    // exactly 1 is counted, and the deadline keeps a provider that stays shut from hanging the
    // test.
    while (backend.events == 0 && std::chrono::steady_clock::now() < deadline)
        AnalyticsBackendProvider::SendAdImpression({});
    EXPECT_EQ(backend.events, 1);
}

TEST(Analytics, AMissingVideoIsThrottledAndRepeatsTheMilestone) {
    TestGame game(
        {.save =
             R"({"StatisticState": {"RewardedAdsCounter": 4, "InterstitialAdsCounter": 6, "AdsBannerRevenue": 0.0834}})"});
    // The calls fall at 0, 3 and 10 seconds. The one at 3 comes too soon and is dropped, so two
    // events go out, each with the milestone once more.
    for (const int seconds : {3, 7, 0}) {
        ProxyAnalytics::RewardedAdsNotLoaded();
        Time::SetUnixNow(Time::UnixNow() + seconds);
    }
    EXPECT_THAT(EventsSent(game, "RV_adsnotloaded"), SizeIs(2));

    // The 4 rewarded and 6 interstitial ads of the save made the milestone of 10. This one makes
    // 11, which is none, so nothing is added. The saved revenue of 0.0834 is sent as 0.08.
    ++Statistics().RewardedAdsCounter;
    ProxyAnalytics::TrySendAdsViewed();
    const char* milestone = R"({"af_currency":"USD","af_revenue":"0.08"})";
    EXPECT_THAT(EventsSent(game, "ads_viewed_10"), ElementsAre(milestone, milestone));
    EXPECT_THAT(EventsSent(game, "ads_viewed_11"), IsEmpty());
}

TEST(Statistics, CountGainsFromTheStartItemsOnAndLaunchesTwice) {
    TestGame game;
    const double startCoins = InventoryManager::GetItemCount("Coin");
    ASSERT_GT(startCoins, 0);
    InventoryManager::Withdraw("Coin", 1);
    InventoryManager::AddToItem("Coin", 7);
    InventoryManager::AddToItem("Wood", 100);
    Facade::State().MatchState.AddKill(CloneSide::Player);
    // Only gains count: the coin withdrawn above is not taken off, and the wood is left out.
    EXPECT_EQ(Statistics().CoinsCount, startCoins + 7);
    EXPECT_THAT(AnalyticsLines(game, "PlayerSideKills").back(), HasSubstr(R"({"value":1})"));
    // Starting the game once already gives 2, so code that looks for a first launch cannot compare
    // with 1.
    EXPECT_EQ(Statistics().LaunchCount, 2);
    EXPECT_FALSE(Statistics().IsSendRet1);

    // After 30 hours a day has passed, so ret_1 goes out, and the hour added below does not send
    // it again. CoinsCount stays put, as items loaded from the save are not counted as new gains.
    game.Relaunch(30 * 3600);
    EXPECT_EQ(Statistics().CoinsCount, startCoins + 7);
    EXPECT_THAT(EventsSent(game, "ret_1"), SizeIs(1));
    game.Relaunch(3600);
    EXPECT_THAT(EventsSent(game, "ret_1"), IsEmpty());
}

TEST(Statistics, TheFunnelResumesAndTicksStopWithTheGame) {
    TestGame game({.save = R"({"StatisticState": {"TotalTimeInGameInSeconds": 7190}})"});
    int ticks = 0;
    const Subscription ticking = StatisticController::Instance().EveryOneSecond.Subscribe([&] { ++ticks; });

    Time::SetScale(0);
    // Play time grows even at scale 0, here from 7190 past the mark of 7200, while the one-second
    // ticks follow game time and stand still.
    game.Skip(10);
    EXPECT_GT(Statistics().TotalTimeInGameInSeconds, 7200);
    EXPECT_EQ(ticks, 0);

    Time::SetScale(1);
    game.Skip(3);
    EXPECT_NEAR(ticks, 3, 1);
    // Marks below the saved time are not sent again, so 7200 is the only one.
    EXPECT_THAT(EventsSent(game, "Time funnel"), ElementsAre(R"({"time stamp":7200})"));
}

TEST(Statistics, PlayTimeStillGrowsExactlyAfterMonths) {
    TestGame game({.save = R"({"StatisticState": {"TotalTimeInGameInSeconds": 10000000}})"});
    const double before = Statistics().TotalTimeInGameInSeconds;
    // Near 10,000,000 single precision numbers are 1 apart, so adding a frame's fraction of a
    // second would change nothing. The total has to stay in double precision all the way.
    game.Run(0.5);
    EXPECT_NEAR(Statistics().TotalTimeInGameInSeconds - before, 0.5, 1e-4);
}

}  // namespace
}  // namespace game
