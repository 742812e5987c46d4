/*
 * Checks which window is on screen, when it comes and what follows when it closes. Popups are
 * instantiated under a holder and handed to UIFactory, which shows them in turn by type and
 * priority, while full-screen windows lie in the scene and are shown by type through
 * UIWindowsController. Both kinds count towards what UIFactory reports about shown windows and
 * disabled ads. The remaining tests cover a button, a fading background and a countdown.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/windows/BaseUIWindow.h"
#include "game/ui/windows/ButtonUI.h"
#include "game/ui/windows/FadeBackgroundUI.h"
#include "game/ui/windows/InterstitialAdsTimerUI.h"
#include "game/ui/windows/PopupWindowsController.h"
#include "game/ui/windows/UIFactory.h"
#include "game/ui/windows/UIWindowsController.h"
#include "support/TestApp.h"

namespace game {
namespace {

using test::TestApp;
using testing::ElementsAre;

// A window whose type comes from the scene, so that one kind can stand for several windows. The
// base fields must be described as well, or the scene could not set _closeButton and the like.
struct SomeWindow : BaseUIWindow {
    void Describe(Fields& fields) override {
        BaseUIWindow::Describe(fields);
        fields.Add("type", type);
    }
    UIWindowType WindowType() const override { return type; }

    UIWindowType type = UIWindowType::None;
};
// Lets the YAML texts name the struct as a component.
REGISTER_KIND(SomeWindow);

// Counts the two hooks, so that a test can tell a hook that ran twice from one that ran once.
struct SomePopup : PopupWindow {
    void OnShowEnd() override { ++showings; }
    void PreClose() override { ++closings; }

    int showings = 0;
    int closings = 0;
};
REGISTER_KIND(SomePopup);

/// A scene with the factory, and the popups "N1" to "C9": Normal, Solo or Companion, and a priority.
TestApp WithPopups() {
    test::Files files{{"Slow.yaml", R"(
SomePopup: { _withShowDelay: true, _showDelay: 1, _scaleUpObject: Frame, _closeBtn: Frame }
children: [{ name: Frame, Button: {} }])"}};
    for (const auto& [letter, type] : {std::pair{'N', "Normal"}, {'S', "OnlySolo"}, {'C', "CanShowWithAnother"}}) {
        for (int priority = 1; priority <= 9; ++priority) {
            files[fmt::format("{}{}.yaml", letter, priority)] =
                fmt::format("SomePopup: {{ _type: {}, _priority: {} }}", type, priority);
        }
    }
    return TestApp::WithScene(
        "- { name: Holder, canvas: screen, UIFactory: { _holderWindows: ., _fakeAdsWindowsHolder: . } }", files);
}

// Instantiating alone does not put a popup in the queue. InitPopupWindow does, and it may leave
// the popup hidden if another has precedence.
SomePopup& Open(std::string_view kind) {
    SomePopup& popup = Template<SomePopup>::Load(kind).Instantiate(&TestApp::Find("Holder"));
    UIFactory::Instance().InitPopupWindow(popup);
    return popup;
}

TEST(PopupTest, PopupsTakeTurnsByTypeAndPriority) {
    // A step opens a popup, or with "x" closes the one of that number. After the colon: the numbers then shown.
    const std::vector<std::vector<std::string>> stories{
        {"N1:0", "N1:0", "N1:0", "x0:1", "x1:2", "x2:"},
        {"N1:0", "N3:1", "N2:1", "x1:2", "x2:0"},
        {"N1:0", "C1:01", "N2:12", "S5:3", "x3:12"},
        {"C1:0", "S2:1", "S3:2", "x2:1", "x1:0"},
        {"S5:0", "C1:01", "x1:0"},
        // Those that arrive behind a companion come when it closes, in place of any lesser one.
        {"C1:0", "N1:0", "x0:1"},
        {"N1:0", "C5:01", "N3:01", "x1:2", "x2:0"},
        {"C5:0", "C5:01", "N1:01", "x0:1", "x1:2"},
        {"C1:0", "C5:01", "S3:01", "x1:2", "x2:0"},
    };
    for (const auto& story : stories) {
        // A new app for each story, so that no popup of the last one is still queued.
        TestApp app = WithPopups();
        // A closed popup keeps its place here, perhaps as an empty Ref, so the numbers of the
        // later ones do not shift. A number is read from one digit, which limits a story to ten
        // popups.
        std::vector<Ref<SomePopup>> popups;
        for (const std::string& step : story) {
            if (step[0] == 'x') {
                popups.at(step[1] - '0')->Close();
            } else {
                popups.emplace_back(Open(step.substr(0, 2)));
            }
            app.Step();
            std::string shown;
            for (std::size_t index = 0; index < popups.size(); ++index) {
                if (popups[index] && popups[index]->Owner().IsActive()) shown += std::to_string(index);
            }
            // The expected numbers start after the three characters of the step and its colon. For
            // "x2:" nothing is left, so no popup may be shown.
            EXPECT_EQ(shown, step.substr(3)) << step << " of " << testing::PrintToString(story);
        }
    }
}

TEST(PopupTest, ADelayedPopupScalesInDuringAPauseAndClosesOnce) {
    TestApp app = WithPopups();
    Time::SetScale(0);
    SomePopup& popup = Open("Slow");
    // A companion that comes and goes must neither restart the delay of the slow popup nor end it
    // early. The same is tried again below while the popup is scaling in.
    Open("C1").Close();
    app.Run(0.9);
    EXPECT_FALSE(popup.Owner().IsActive());
    // The popup counts as shown, and holds back ads, from the start of its delay and not from the
    // moment it becomes visible.
    EXPECT_TRUE(UIFactory::Instance().IsWindowShown());
    EXPECT_TRUE(UIFactory::Instance().IsDisableAds());
    app.Run(0.2);
    EXPECT_TRUE(popup.Owner().IsActive());
    // At 1.1 seconds the delay of 1 is over but the scaling is not, and OnShowEnd waits for the
    // scaling.
    EXPECT_EQ(popup.showings, 0);
    app.Run(0.2);
    Open("C1").Close();
    app.Run(0.3);
    EXPECT_EQ(popup.showings, 1);

    TestApp::Find<Button>("Frame").Clicked.Raise();
    // The button has already closed the popup, so this second call must do nothing. No frame is
    // stepped between, and the popup must outlive its closing at least until the count is read.
    popup.Close();
    EXPECT_EQ(popup.closings, 1);
    EXPECT_FALSE(UIFactory::Instance().IsWindowShown());
}

TEST(PopupTest, OneHiddenDuringItsDelayWaitsForItsTurnAndThenComesAtOnce) {
    TestApp app = WithPopups();
    const SomePopup& slow = Open("Slow");
    SomePopup& urgent = Open("N2");
    app.Run(2);
    EXPECT_FALSE(slow.Owner().IsActive());
    urgent.Close();
    // Checked without a step: the slow popup does not begin its delay of a second again when its
    // turn comes.
    EXPECT_TRUE(slow.Owner().IsActive());
}

TEST(WindowTest, OneFullScreenWindowIsCurrentAtATime) {
    TestApp app = TestApp::WithScene(R"(
- { name: Factory, UIFactory: {} }
- { name: Settings, canvas: screen, Button: {}, SomeWindow: { type: SettingsUI, _closeButton: ., _isDisableAds: true } }
- { name: Scores, SomeWindow: { type: ScoreboardUI } }
- { name: Twin, SomeWindow: { type: ScoreboardUI } }
- { name: Nameless, SomeWindow: {} }
)");
    // The second window of a type and the one with no type are refused. Taking the errors also
    // clears them, so the check at the end sees new ones alone.
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("Has window with type = ScoreboardUI", "window type is None"));
    UIWindowsController& windows = UIWindowsController::Instance();
    int updates = 0;
    const Subscription counting = UIWindowsController::OnCurrentWindowUpdated().Subscribe([&] { ++updates; });
    EXPECT_FALSE(TestApp::Find("Settings").IsActive());

    EXPECT_TRUE(windows.TryShow(UIWindowType::ScoreboardUI));
    EXPECT_TRUE(UIFactory::Instance().IsWindowShown());
    EXPECT_FALSE(UIFactory::Instance().IsDisableAds());
    EXPECT_TRUE(windows.TryShow(UIWindowType::SettingsUI));
    EXPECT_FALSE(TestApp::Find("Scores").IsActive());
    EXPECT_TRUE(windows.TryGetWindow<SomeWindow>(UIWindowType::SettingsUI)->IsShow());
    EXPECT_TRUE(UIFactory::Instance().IsDisableAds());
    TestApp::Find<Button>("Settings").Clicked.Raise();
    EXPECT_FALSE(windows.HasWindow());
    // Three changes are reported: Scores shown, Settings in its place, and Settings closed by its
    // button.
    EXPECT_EQ(updates, 3);

    windows.TryShow(UIWindowType::SettingsUI);
    EXPECT_FALSE(windows.TryShow(UIWindowType::ShopUI));
    EXPECT_FALSE(windows.HasWindow());
    // Showing Settings and then failing to show ShopUI add one update between them, although the
    // failure also leaves no window current.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(UIFactory::Instance().CheckHolder());
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("Not found window by type = ShopUI", "UIFactory: _fakeAdsWindowsHolder is null"));
}

TEST(WindowTest, AButtonPopsAndCallsOnlyItsLatestActionOnce) {
    TestApp app = TestApp::WithScene(R"(
- name: Hud
  canvas: screen
  children: [{ name: Buy, Button: {}, ScaleUpObject: {}, ButtonUI: { _button: ., _scaleUpObject: . } }]
)");
    std::string calls;
    auto& button = TestApp::Find<ButtonUI>("Buy");
    button.Init([&] { calls += "old"; });
    // Replaces the first action instead of adding to it. The text "new" shows both that the old
    // one is gone and that the click called the new one once.
    button.Init([&] { calls += "new"; });
    TestApp::Find<Button>("Buy").Clicked.Raise();
    app.Run(0.2);
    EXPECT_EQ(calls, "new");
    EXPECT_GT(button.Owner().LocalScale().x, 1);
}

TEST(WindowTest, ABackgroundFadesInAndOutDuringAPause) {
    TestApp app = TestApp::WithScene(
        "- { name: Back, canvas: screen, Image: {}, FadeBackgroundUI: { _image: ., _fromAlpha: 0.2, _toAlpha: 0.8 } }");
    auto& fade = TestApp::Find<FadeBackgroundUI>("Back");
    const auto& image = TestApp::Find<Image>("Back");
    std::string ends;
    fade.OnFadeIn = [&] { ends += "in"; };
    fade.OnFadeOut = [&] { ends += " out"; };
    Time::SetScale(0);

    fade.StartFadeIn();
    app.Run(0.5);
    // The fade is linear and takes a second, so halfway it is at 0.2 + 0.6 * 0.5 = 0.5. A quarter
    // of the way back out it is at 0.8 - 0.6 * 0.25 = 0.65.
    EXPECT_NEAR(image.Colour().a, 0.5, 0.01);
    app.Run(1);
    fade.StartFadeOut();
    app.Run(0.25);
    EXPECT_NEAR(image.Colour().a, 0.65, 0.01);
    app.Run(1);
    EXPECT_EQ(ends, "in out");
    // The fade ends at an alpha of 0.2, which would still show, so the image has to be switched
    // off.
    EXPECT_FALSE(image.IsEnabled());
}

TEST(WindowTest, TheAdCountdownIsFoundWhileHiddenAndHidesAtItsEnd) {
    TestApp app =
        TestApp::WithScene("- { name: Timer, canvas: screen, text: x, InterstitialAdsTimerUI: { _text: . } }");
    const auto& text = TestApp::Find<Text>("Timer");
    EXPECT_FALSE(text.Owner().IsActive());
    InterstitialAdsTimerUI::Instance().Show(3);
    std::string shown;
    // The text is read before time moves on, with 3, 2.5, 1.5 and 0.5 seconds left. It shows the
    // whole seconds left plus one, hence 4, 3, 2 and 1. The last run passes the end and hides it.
    for (const double seconds : {0.5, 1.0, 1.0, 1.0}) {
        if (text.Owner().IsActive()) shown += text.GetText();
        app.Run(seconds);
    }
    EXPECT_EQ(shown, "4321");
    EXPECT_FALSE(text.Owner().IsActive());
}

}  // namespace
}  // namespace game
