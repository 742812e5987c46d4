/*
 * Drives the game frame by frame without a display. Input is posted first and taken in by the
 * `Step` that follows; `Step` also times the frame and stops the script on faulty content. Errors
 * seen by the log sink decide the final status.
 */
#include "playtest/Phone.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Display.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr double FrameSeconds = 1.0 / 60;

}  // namespace

int Phone::FramesIn(double seconds) {
    // The small allowance keeps rounding errors from adding a frame to a whole number of them: 0.5
    // s is 30 frames, 0.51 s is 31.
    return static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6));
}

// The order of the members matters: the log sink and the temporary folder must exist before
// `_launch`, whose initialiser fills the folder and which may log.
Phone::Phone(const app::LaunchOptions& options)
    : _seed(options.application.seed),
      _log([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) _errorLogged = true;
          engine::Log::Print(level, line);
      }),
      _launch(WithDataFolder(options)) {
    _launch.Start();
    // Goes past `Step`, so the first frame is not timed and content faults do not throw here.
    _launch.App().Step(FrameSeconds);
}

Phone::~Phone() = default;

app::LaunchOptions Phone::WithDataFolder(app::LaunchOptions options) {
    std::filesystem::path& folder = options.application.dataFolder;
    if (folder.empty()) folder = _temporaryData.emplace().Path();
    return options;
}

void Phone::Step() {
    const auto start = std::chrono::steady_clock::now();
    _launch.App().Step(FrameSeconds);
    _frameTimes.Add(std::chrono::steady_clock::now() - start);
    if (HasContentFaults()) throw std::runtime_error("the content is at fault");
}

void Phone::Wait(double seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

void Phone::Touch(TouchPhase phase, Vec2 point, int finger) {
    engine::Input::Post(engine::Touch{.finger = finger, .phase = phase, .position = point});
    Step();
}

void Phone::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void Phone::Drag(Vec2 from, Vec2 to, double seconds) {
    Touch(TouchPhase::Began, from);
    // Even a drag of 0 s moves once, straight to `to`. One of 0.05 s moves three times, by thirds.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(TouchPhase::Moved, engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Touch(TouchPhase::Ended, to);
}

const engine::RenderStats& Phone::Draw() {
    // Made at the first drawing and kept, at the screen's size at that moment.
    if (!_display) {
        _display =
            std::make_unique<app::Display>(engine::Window::Options{.size = engine::Screen::Size(), .offscreen = true});
    }
    _display->Draw();
    return _display->Renderer().Stats();
}

void Phone::Shoot(const std::filesystem::path& file) {
    Draw();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _display->Renderer().SaveScreenshot(file);
}

app::ExitStatus Phone::Quit() {
    _launch.Quit();
    // An error in a destroy hook counts too.
    engine::World::Current().Clear();
    // Read last, so that errors logged while quitting and clearing count.
    return Status();
}

void Phone::Kill() {
    // `_Exit` runs no destructors and need not flush, so the folder and the output are seen to by
    // hand.
    _temporaryData.reset();
    std::fflush(nullptr);
    std::_Exit(Status());
}

}  // namespace playtest
