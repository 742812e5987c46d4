#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/GameLaunch.h"
#include "support/TestApp.h"

namespace test {

/// The whole game on its shipped content, launched as a player's is. The test fails if it logs an error that it does
/// not take.
///
///     TestGame game({.save = R"({"SettingsState": {"IsMusicActive": false}})"});
///     game.Tap("ShopButton");
///     game.Relaunch();
class TestGame {
public:
    /// How far a launch runs before the test takes over.
    enum class Stage {
        Unstarted,  ///< Nothing of the game has run, so services can be replaced. Go on with `Start`.
        Loading,    ///< The first frame of the loading scene.
        Map,        ///< The map is there, and the fade has lifted.
    };

    struct Options {
        Files content;     ///< Laid over the shipped files.
        std::string save;  ///< The stored game, as JSON. Members that it leaves out keep their defaults.
        bool isEditor = false;
        std::string region = "US";
        Stage stage = Stage::Map;
    };

    TestGame() : TestGame(Options{}) {}
    explicit TestGame(const Options& options);

    /// The text of a shipped file such as "scenes/Map.yaml", to change and lay over it.
    static std::string Shipped(const std::string& file);

    void Start();

    /// Hurries, in long frames, through the loading or the switch that is under way, until the fade has lifted.
    void RunToMap();

    /// Quits in the ordinary way, and launches again over the same data folder when that time has passed.
    void Relaunch(double secondsAway = 0);

    /// The same without the quit notification, as when the phone ends the process.
    void KillAndRelaunch(double secondsAway = 0);

    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void Run(double seconds);

    /// Runs that time in the longest frames there are, for waits in which the detail does not matter.
    void Skip(double seconds);

    /// Runs frames of 1/60 s until `done`, and tells whether that came in time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);

    /// Touches the centre of the one active object whose path ends in `tail`. Throws when something else would take the
    /// touch.
    void Tap(std::string_view tail);

    /// Taps `button`, sits through the placeholder video that it starts, and closes it. What the video earns arrives in
    /// the frames after.
    void WatchVideo(std::string_view button);

    /// Whether an active object's path ends in `tail`.
    static bool IsShown(std::string_view tail);

    /// The one object, active or not, whose path ends in `tail`. Throws when there is none or several.
    static engine::Object& Find(std::string_view tail) { return TestApp::Find(tail); }

    template <class T>
    static T& Find(std::string_view tail) {
        return TestApp::Find<T>(tail);
    }

    /// The text of the one label, active or not, whose path ends in `tail`.
    static const std::string& TextOf(std::string_view tail);

    /// The text of a file in the data folder; empty when there is none.
    std::string DataFile(const std::string& name) const;

    engine::Application& App() { return _launch->App(); }
    CapturedLog& Log() { return _log; }

private:
    void RunToStage();

    CapturedLog _log;
    TempFolder _content;
    TempFolder _data;
    app::LaunchOptions _options;
    Stage _stage;
    std::optional<app::GameLaunch> _launch;
};

}  // namespace test
