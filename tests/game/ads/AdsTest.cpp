/*
 * Plays whole ad flows in a test game, from the request through popup and ad to the reward, and
 * checks the gates, counters, analytics events and the pause around an ad. The helpers build the
 * ad settings, move the wall clock and press the buttons a player would. A local mediation serves
 * the ads, and its mode decides whether they load and show. State is reached through singletons,
 * so a TestGame has to exist before the helpers that touch ads, windows or statistics are called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsButtonLogic.h"
#include "game/ads/AdsController.h"
#include "game/ads/RVButton.h"
#include "game/conditions/ConditionManager.h"
#include "game/maps/MapSwitchManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "game/ui/windows/PopupWindow.h"
#include "game/ui/windows/UIFactory.h"
#include "services/local/LocalAdMediation.h"
#include "support/AnalyticsLog.h"
#include "support/TestGame.h"

namespace game {
namespace {

using services::AdMode;
using test::EventsSent;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The game with these fields in its ad settings, and no others.
TestGame::Options WithSettings(const std::string& fields) {
    // Urgent.yaml is the template that OpenUrgentPopup loads, so a game has to be built from these
    // settings to use that helper.
    return {.content = {
                {"resources/AdsSettings.yaml", "AdsSettingsAsset: { " + fields + " }"},
                {"Urgent.yaml", "{ anchor: fill, PopupWindow: { _priority: 99 } }"},
            }};
}

/// Interstitials are possible at once, and offered only by the test.
TestGame::Options WithInterstitials() {
    return WithSettings(
        "StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: -5, "
        "TimeAfterLastRVToShowInterstitial: 9000000000");
}

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

AdsInterstitialLogic& Interstitials() {
    return AdsController::Instance().AdsInterstitialLogic();
}

bool IsInterstitialPossible() {
    return Interstitials().IsInterstitialPossible("", "");
}

void SetAdMode(AdMode mode) {
    // The reference cast throws std::bad_cast if the mediation is not the local one.
    dynamic_cast<services::LocalAdMediation&>(AdsController::Mediation()).SetMode(mode);
}

// Shifts only the wall clock and runs no frames, so waits measured in Unix time pass while popups
// and animations stay where they are.
void MoveClock(double seconds) {
    Time::SetUnixNow(Time::UnixNow() + seconds);
}

PopupWindow& OpenUrgentPopup() {
    PopupWindow& popup = Template<PopupWindow>::Load("Urgent").Instantiate(&UIFactory::Instance().Owner());
    UIFactory::Instance().InitPopupWindow(popup);
    return popup;
}

// Goes through the popup to the ad itself. What follows depends on the ad mode: the game is paused
// behind a shown ad, but already running again if the display failed.
void OfferAndAccept(TestGame& game, const Action& onWatched) {
    Interstitials().ShowInterstitialIfPossible(onWatched, "break", "", false);
    game.Skip(2.6);
    game.Tap("WatchButton");
    game.Step(2);
}

// The time before closing decides the outcome of a rewarded video: the tests use 0.5 seconds for
// one cut short and 6 for one watched out.
void CloseAdAfter(TestGame& game, double seconds) {
    game.Skip(seconds);
    game.Tap("Close");
    game.Step(2);
}

void RequestVideo(TestGame& game, const Action& reward) {
    // A failed ASSERT returns from this helper only, not from the calling test, and it needs a
    // void function.
    ASSERT_TRUE(game.RunUntil(AdsRewardedLogic::IsRewardedVideoReady));
    AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(reward, "chest", "space", "Coin", 5, false);
    game.Step(2);
}

TEST(Interstitial, RunsItsActionAfterThePopupHasGoneAndThenCoolsDown) {
    TestGame game(WithInterstitials());
    int watched = 0;
    // The three actions add 1, 10 and 100, so the final sum shows which of them ran. A sum of 1
    // means that the requests made while the first was open were dropped.
    Interstitials().ShowInterstitialIfPossible([&] { ++watched; }, "break", "", false);
    Interstitials().ShowInterstitialIfPossible([&] { watched += 10; }, "second", "", true);
    game.Skip(2.6);
    Interstitials().ShowInterstitialIfPossible([&] { watched += 100; }, "third", "", false);
    game.Tap("WatchButton");
    game.Skip(2);
    // Skip still passes time at scale 0, which is how an ad runs on in front of a paused game.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(UIFactory::Instance().IsWindowShown());

    CloseAdAfter(game, 2);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(Statistics().AdsInterstitialRevenue, 0);
    EXPECT_THAT(EventsSent(game, "INT_timerstart"), SizeIs(1));
    EXPECT_THAT(
        EventsSent(game, "INT_viewed"),
        ElementsAre(
            R"({"placement":"break","time":0,"Int viewed":1,"Int tryshowed":1,"Int failed to load":0,"Int failed to display":0})"));

    game.Skip(1);
    // The cooldown must be exceeded, not just reached: 60 seconds after the last show is too soon,
    // 61 is enough.
    Time::SetUnixNow(static_cast<double>(Statistics().LastInterstitialShowTime + 60));
    EXPECT_FALSE(IsInterstitialPossible());
    MoveClock(1);
    EXPECT_TRUE(IsInterstitialPossible());
}

TEST(Interstitial, EachGateForbidsIt) {
    TestGame game(WithSettings("ConditionsInterstitialAds: [TotalTimeInGameConditionData: { _time: 200 }]"));
    // Already meets the condition of 200 seconds, so the refusal comes from the launch time alone.
    Statistics().TotalTimeInGameInSeconds = 200;
    EXPECT_FALSE(IsInterstitialPossible()) << "in the first minute of a launch";
    MoveClock(61);
    Statistics().TotalTimeInGameInSeconds = 199;
    EXPECT_FALSE(IsInterstitialPossible()) << "before its conditions are met";
    Statistics().TotalTimeInGameInSeconds = 200;

    GeneralState& general = Facade::State().GeneralState;
    // Each flag is reset before the next is set, so it has to forbid the ad by itself.
    for (bool* isDisabled : {&general.IsAdsDisabled, &general.IsInterstitialAdsDisabled}) {
        *isDisabled = true;
        EXPECT_FALSE(IsInterstitialPossible());
        *isDisabled = false;
    }
    PopupWindow& popup = OpenUrgentPopup();
    EXPECT_FALSE(IsInterstitialPossible());
    popup.Close();
    // Proves that clock, condition and flags were no longer in the way, so the refusals just above
    // came from the gate under test.
    EXPECT_TRUE(IsInterstitialPossible());

    SetAdMode(AdMode::NoFill);
    // The query is not silent: without a loaded ad it reports INT_noads, with its first argument
    // as source and its second as place.
    EXPECT_FALSE(Interstitials().IsInterstitialPossible("first", "break"));
    EXPECT_THAT(EventsSent(game, "INT_noads"), ElementsAre(HasSubstr(R"("source":"first","place":"break")")));
}

TEST(Interstitial, ItsPopupStillClosesAfterAnotherHasHiddenIt) {
    TestGame game(WithInterstitials());
    SetAdMode(AdMode::FailToShow);
    OfferAndAccept(game, {});
    // The urgent popup comes while the ad's own is still closing, and must not leave that one
    // open.
    OpenUrgentPopup().Close();
    game.Skip(1.2);
    EXPECT_FALSE(UIFactory::Instance().IsWindowShown());
}

TEST(Interstitial, IsOfferedAfterIdlenessThatATouchEnds) {
    TestGame game(
        WithSettings("StartCooldownInterstitialAdsFirstTime: 0, StartCooldownInterstitialAds: 0, "
                     "TimeAfterLastRVToShowInterstitial: 9000000000, TimeIdleToCallInterstitial: 6"));
    game.Skip(3);
    Input::Post(Touch{.phase = TouchPhase::Began});
    Input::Post(Touch{.phase = TouchPhase::Ended});
    // By now 8.5 seconds have passed since the start, more than the 6 of idleness, but only 5.5
    // since the touch. One more second makes 6.5.
    game.Skip(5.5);
    EXPECT_THAT(EventsSent(game, "INT_timerstart"), IsEmpty());
    game.Skip(1);
    EXPECT_THAT(EventsSent(game, "INT_timerstart"), SizeIs(1));
}

TEST(Ads, ADisplayFailureResumesTheGameAndEmptiesTheRequest) {
    TestGame game(WithInterstitials());
    SetAdMode(AdMode::FailToShow);
    const Action neverPaid = [] { ADD_FAILURE() << "paid without an ad"; };
    // Both kinds of ad keep their callback in the same data, so a leftover from one request could
    // be paid by the next.
    for (const Action& request :
         {Action([&] { OfferAndAccept(game, neverPaid); }), Action([&] { RequestVideo(game, neverPaid); })}) {
        request();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(AdsController::GetAdsData()->OnSuccessfully);
    }
    EXPECT_EQ(Statistics().InterstitialFailedToDisplayAdsCounter, 1);
    EXPECT_EQ(Statistics().RewardedFailedToDisplayAdsCounter, 1);
}

TEST(Ads, FailedLoadsBackOffAndGoOnAcrossASceneSwitch) {
    // Starting at the loading stage lets the mode be set before the first load is tried.
    TestGame game({.stage = TestGame::Stage::Loading});
    SetAdMode(AdMode::NoFill);
    game.RunToMap();
    MapSwitchManager::Reload();
    game.Skip(20);
    // Tried at once, and after pauses of 2, 4 and 8 seconds.
    EXPECT_EQ(Statistics().RewardedFailedToLoadAdsCounter, 4);
    EXPECT_EQ(Statistics().InterstitialFailedToLoadAdsCounter, 4);

    SetAdMode(AdMode::Fill);
    // The four tries fell at about 0, 2, 6 and 14 seconds. The next pause, doubled to 16, ends at
    // 30, within the 20 + 14 seconds run here.
    game.Skip(14);
    EXPECT_TRUE(AdsRewardedLogic::IsRewardedVideoReady());
}

TEST(Ads, TheEditorShowsFakeWindowsAndDoesNotPause) {
    TestGame::Options options = WithInterstitials();
    options.isEditor = true;
    TestGame game(options);
    int paid = 0;
    const Action pay = [&] { ++paid; };
    // Returns the running total, so a cancelled window shows as an unchanged number: 1, then 1
    // again, then 2.
    const auto answer = [&](std::string_view button) {
        EXPECT_EQ(Time::Scale(), 1);
        game.Tap(button);
        EXPECT_FALSE(game.IsShown(button));
        game.Skip(1.1);
        return paid;
    };

    OfferAndAccept(game, pay);
    EXPECT_EQ(answer("DoneButton"), 1);
    RequestVideo(game, pay);
    EXPECT_EQ(answer("CancelButton"), 1);
    RequestVideo(game, pay);
    EXPECT_EQ(answer("OkButton"), 2);
}

TEST(RewardedVideo, PaysOnlyWhenWatchedOutAndHoldsInterstitialsBack) {
    TestGame game(WithInterstitials());
    int paid = 0;
    RequestVideo(game, [&] { ++paid; });
    EXPECT_EQ(Time::Scale(), 0);
    // A video closed early neither pays nor starts the wait that holds interstitials back.
    CloseAdAfter(game, 0.5);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsInterstitialPossible());

    // Three hours are 10800 seconds, but the event below reports 9999, the ceiling of its time
    // field.
    Statistics().LastRewardedShowTime = TimeManager::Timestamp() - 3 * 3600;
    RequestVideo(game, [&] { ++paid; });
    CloseAdAfter(game, 6);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(IsInterstitialPossible());
    EXPECT_THAT(EventsSent(game, "RV_viewed"),
                ElementsAre(testing::StartsWith(
                    R"({"placement":"chest","time":9999,"source":"space","item_id":"Coin","value":5)")));
}

TEST(RewardedVideo, ItsButtonFollowsItsPointAndWorksOnlyWhileOnOffer) {
    TestGame game(WithSettings("ConditionsRewardedAds: [TotalTimeInGameConditionData: { _time: 1000 }]"));
    const Camera& camera = *Camera::Main();
    Object& point = Object::Create("Point");
    point.SetPosition(camera.ScreenToWorld({200, 400, 10}));
    Ref<Object> canvas;
    RVButton& button = UIFactory::Instance().CreateAdsButton(point, canvas);
    AdsButtonLogic logic;
    bool isWanted = true;
    int paid = 0;
    logic.Init(
        button, [&] { ++paid; }, nullptr, [&] { return isWanted; }, "cannon", "space", "Gun", 1);
    // Updates the view once and then lets time pass. The single RV_impression below shows that
    // repeated updates of a visible button are not counted again.
    const auto run = [&](double seconds) {
        logic.UpdateAdsButtonView();
        game.Skip(seconds);
    };

    run(0.5);
    EXPECT_FALSE(game.IsShown("VideoOffer/Pop")) << "before the conditions are met";
    logic.IgnoreAdsRewardedCondition();
    run(0.5);
    EXPECT_FALSE(game.IsShown("Hint/Hand"));
    run(2);
    EXPECT_TRUE(game.IsShown("Hint/Hand"));
    EXPECT_NEAR(button.Position().x, camera.WorldToScreen(point.Position()).x, 0.1);
    EXPECT_THAT(EventsSent(game, "RV_impression"), SizeIs(1));

    // Without an ad the press pays nothing and leaves the button in place, so the same press works
    // once ads are back.
    SetAdMode(AdMode::NoFill);
    game.Tap("Pop/Press");
    EXPECT_THAT(EventsSent(game, "RV_adsnotloaded"), SizeIs(1));
    SetAdMode(AdMode::Fill);
    game.Tap("Pop/Press");
    CloseAdAfter(game, 6);
    EXPECT_EQ(paid, 1);

    run(1);
    // The button is still on screen while it shrinks, so the tap lands on it. An ad started by
    // that tap would set the scale to 0.
    isWanted = false;
    logic.UpdateAdsButtonView();
    game.Tap("Pop/Press");
    EXPECT_EQ(Time::Scale(), 1) << "pressed while it shrinks away";
}

TEST(Banner, WaitsForTheServiceAndComesBackWhenItsGateOpens) {
    TestGame::Options options = WithSettings("");
    options.stage = TestGame::Stage::Loading;
    TestGame game(options);
    game.RunUntil([] {
        // Called at each check, so that the conditions are evaluated while the game is still
        // loading.
        ConditionManager::UpdateCondition();
        return AdsBannerLogic::IsBannerShowing();
    });
    game.RunToMap();
    EXPECT_TRUE(game.IsShown("Strip"));

    PopupWindow& popup = OpenUrgentPopup();
    // The open popup keeps the hidden banner away, and closing it is enough to bring the banner
    // back without another call.
    AdsController::Instance().AdsBannerLogic().HideBanner();
    game.Skip(1.5);
    EXPECT_FALSE(game.IsShown("Strip"));
    popup.Close();
    game.Skip(1.5);
    EXPECT_TRUE(game.IsShown("Strip"));

    // Set before the relaunch, so it has to travel through the save to keep the banner away.
    Facade::State().GeneralState.IsBannerAdsDisabled = true;
    game.Relaunch();
    game.RunToMap();
    EXPECT_FALSE(game.IsShown("Strip"));
}

TEST(Ads, AnInstallKeepsItsGroupsAndIsAskedForARatingOnce) {
    TestGame::Options options;
    options.content["templates/map/Prompts.yaml"] = "RateUsController: { _showRateUsDelay: 5 }";
    // Only one of the two groups is saved. It must be kept as it is, while the other is drawn as A
    // or B.
    options.save = R"({"ABState": {"KeywordADGroup": "Z"}})";
    TestGame game(options);
    EXPECT_THAT(Facade::State().ABState.KeywordABGroup, testing::AnyOf("A", "B"));
    EXPECT_EQ(Facade::State().ABState.KeywordADGroup, "Z");
    // The event goes out when the prompt is triggered, the window only after the delay of 5
    // seconds.
    EXPECT_THAT(EventsSent(game, "rate_us"), ElementsAre(R"({"triggered":"Condition"})"));
    EXPECT_FALSE(game.IsShown("NotNow"));
    game.Skip(5);
    EXPECT_TRUE(game.IsShown("NotNow"));

    game.Relaunch();
    game.Skip(5);
    EXPECT_FALSE(game.IsShown("NotNow"));
}

}  // namespace
}  // namespace game
