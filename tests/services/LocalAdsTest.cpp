/*
 * Runs the launched game with its local ad mediation and checks the order in which ads report what
 * happens to them. Follow and Note turn events into names in one shared list, and Run steps the
 * frames and hands that list over, emptied for the next check. Events must come from a frame, not
 * from inside a call such as Load or Show, so a test makes its calls first and then runs.
 */
#include <gmock/gmock.h>

#include "app/GameLaunch.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "services/Services.h"
#include "services/local/LocalAdMediation.h"
#include "support/Folders.h"
#include "support/TestApp.h"

namespace services {
namespace {

using engine::World;
using Reports = std::vector<std::string>;

/// The shipped placeholders, over a paused game, as the game shows them.
class LocalAdsTest : public testing::Test {
protected:
    // The members are built before this body runs, so the game is already launched when its time
    // is stopped. Ads have to keep their own time.
    LocalAdsTest() { engine::Time::SetScale(0); }

    void Follow(FullScreenAds& followed) {
        // Drops the subscriptions to the ads followed before, whose events would otherwise mix
        // into the same list.
        _subscriptions.clear();
        Note(followed.Loaded, "loaded");
        Note(followed.LoadFailed, "load failed");
        Note(followed.DisplayFailed, "display failed");
        Note(followed.Displayed, "shown");
        Note(followed.RevenuePaid, "revenue");
        Note(followed.RewardReceived, "reward");
        Note(followed.Hidden, "hidden");
    }

    template <class Details>
    void Note(AdEvent<Details>& event, const std::string& name) {
        _subscriptions.push_back(
            event.Subscribe([this, name](const std::string&, const Details&) { _reports.push_back(name); }));
    }

    /// What is reported in that time.
    Reports Run(double seconds) {
        EXPECT_THAT(_reports, testing::IsEmpty()) << "A report came from inside a call";
        // Steps 60 frames to the second, so 0.1 seconds is 6 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) _launch.App().Step(1.0 / 60);
        return std::exchange(_reports, {});
    }

    // Posts the touch and its release together. They take effect in the frames that follow, so a
    // Run has to come after.
    static void Tap(std::string_view path) {
        const engine::Vec2 point = engine::Ui::ScreenCentre(test::TestApp::Find(path));
        engine::Input::Post(engine::Touch{0, engine::TouchPhase::Began, point});
        engine::Input::Post(engine::Touch{0, engine::TouchPhase::Ended, point});
    }

    static LocalAdMediation& Ads() { return dynamic_cast<LocalAdMediation&>(*Services::Current().ads); }

private:
    test::CapturedLog _log;
    test::TempFolder _content{test::Files{{"scenes/Empty.yaml", "[]"}}};
    test::TempFolder _data;
    // Declared after the folders whose paths it takes, and before the subscriptions, which are
    // therefore released while the game still exists.
    app::GameLaunch _launch{{.application = {.contentFolders = {_content.Path(), test::SourceFolder() / "content"},
                                             .dataFolder = _data.Path()}}};
    std::vector<engine::Subscription> _subscriptions;
    Reports _reports;
};

TEST_F(LocalAdsTest, AnAdStaysUntilClosedAndOnlyAVideoWatchedOutRewards) {
    struct Case {
        FullScreenAds& ads;
        double watched;
        Reports atClosing;
    };
    // The video is on screen for 0.1 seconds before the watched time begins, so the cases close it
    // at about 5.2 and 4.6, on either side of the point where it rewards. An interstitial neither
    // rewards nor closes by itself, even after 20.
    for (const auto& [ads, watched, atClosing] :
         {Case{Ads().RewardedVideos(), 5.1, {"reward", "hidden"}}, Case{Ads().RewardedVideos(), 4.5, {"hidden"}},
          Case{Ads().Interstitials(), 20, {"hidden"}}}) {
        Follow(ads);
        ads.Load("unit");
        // Asking again while a load is under way must not bring a second "loaded".
        ads.Load("unit");
        EXPECT_FALSE(ads.IsReady("unit"));
        EXPECT_EQ(Run(1), Reports{"loaded"});
        ads.Show("unit");
        EXPECT_EQ(Run(0.1), (Reports{"shown", "revenue"}));
        // The ad must outlive a change of scene, and after closing it must leave nothing among the
        // roots.
        World::Current().LoadScene("Empty");
        EXPECT_EQ(Run(watched), Reports{});

        Tap("Close");
        EXPECT_EQ(Run(0.1), atClosing);
        EXPECT_FALSE(ads.IsReady("unit"));
        EXPECT_TRUE(World::Current().Roots().empty());
    }
}

TEST_F(LocalAdsTest, LoadsAndShowingsFailOnDemandAndRecover) {
    FullScreenAds& ads = Ads().RewardedVideos();
    Follow(ads);
    Ads().SetMode(AdMode::NoFill);
    ads.Load("unit");
    ads.Show("unit");
    // Nothing is loaded yet, so the showing fails, and it does so before the slower load reports
    // its own failure.
    EXPECT_EQ(Run(1), (Reports{"display failed", "load failed"}));

    Ads().SetMode(AdMode::FailToShow);
    ads.Load("unit");
    EXPECT_EQ(Run(1), Reports{"loaded"});
    ads.Show("unit");
    EXPECT_EQ(Run(1), Reports{"display failed"});
    EXPECT_TRUE(World::Current().Roots().empty());

    // The game loads again only after a report, so an ad that was out of reach must come back by itself.
    ads.Load("unit");
    Run(1);
    Ads().SetMode(AdMode::NoFill);
    EXPECT_FALSE(ads.IsReady("unit"));
    Ads().SetMode(AdMode::Fill);
    EXPECT_TRUE(ads.IsReady("unit"));
}

TEST_F(LocalAdsTest, TheBannerIsMadeHiddenAndPaysWhenItAppears) {
    BannerAd& banner = Ads().Banner();
    Note(banner.RevenuePaid, "revenue");
    banner.Create("unit");
    const engine::Object& strip = test::TestApp::Find("AdBanner/Strip");
    EXPECT_FALSE(strip.IsActive());

    banner.Show();
    // The strip is already up, so the second call must not pay again.
    banner.Show();
    EXPECT_EQ(Run(1), Reports{"revenue"});
    EXPECT_TRUE(strip.IsActive());
    banner.Hide();
    EXPECT_FALSE(strip.IsActive());
}

}  // namespace
}  // namespace services
