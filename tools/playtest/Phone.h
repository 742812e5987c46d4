#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/ExitStatus.h"
#include "app/GameLaunch.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderStats.h"
#include "playtest/FrameTimes.h"
#include "playtest/TemporaryFolder.h"

namespace app {
class Display;
}

namespace playtest {

/// The game on a make-believe phone, whose frames are exactly 1/60 s and pass only when asked for.
/// Points are screen pixels from the lower left corner.
class Phone {
public:
    /// The frames that make up that time, rounded up.
    static int FramesIn(double seconds);

    /// Launches the game and runs its first frame. Without a data folder, it takes a temporary one.
    explicit Phone(const app::LaunchOptions& options);
    ~Phone();

    /// Throws once content has turned out to be at fault, which ends the script.
    void Step();
    void Wait(double seconds);

    /// Each of these runs at least the frame in which the game learns of it.
    void Touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    void SetFocus(bool focused) { _launch.App().SetFocus(focused); }
    /// Paused, as in the background, the game runs no frame until it is resumed.
    void SetPaused(bool paused) { _launch.App().SetPaused(paused); }

    /// The launch's random seed.
    std::uint64_t Seed() const { return _seed; }

    /// Draws the frame, and tells what that took. A run that never draws needs no graphics driver.
    const engine::RenderStats& Draw();

    /// Draws the frame into a PNG file.
    void Shoot(const std::filesystem::path& file);

    /// What the frames since the last call cost to simulate, as one line of JSON.
    std::string TakeTimings() { return _frameTimes.TakeSummary(); }

    bool HasContentFaults() const { return _launch.HasContentFaults(); }

    /// Quits in the ordinary way, and tells whether the launch went without a logged error.
    app::ExitStatus Quit();

    /// Ends the process, and the game hears nothing of it.
    [[noreturn]] void Kill();

private:
    app::LaunchOptions WithDataFolder(app::LaunchOptions options);
    app::ExitStatus Status() const { return _errorLogged ? app::Failure : app::Success; }

    std::uint64_t _seed;
    bool _errorLogged = false;
    engine::LogSink _log;
    std::optional<TemporaryFolder> _temporaryData;
    app::GameLaunch _launch;
    std::unique_ptr<app::Display> _display;
    FrameTimes _frameTimes;
};

}  // namespace playtest
