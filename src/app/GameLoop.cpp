/*
 * Runs the launch in real time. Each turn waits for the pacer, handles the window's events and,
 * unless paused, steps the application, updates the audio and draws. A close request only sets a
 * flag, so the turn in hand is finished before the loop ends and the launch quits.
 */
#include "app/GameLoop.h"

#include <utility>

#include "app/FramePacer.h"
#include "engine/app/Device.h"
#include "engine/input/Screen.h"

namespace app {
namespace {

/// While paused the loop only looks for events.
constexpr int PausedFrameRate = 10;

}  // namespace

GameLoop::GameLoop(const LaunchOptions& options)
    : _launch(options), _display({.title = "Throng", .size = options.application.screenSize}) {
    engine::Screen::Resize(_display.Window().Size());
}

ExitStatus GameLoop::Run() {
    _launch.Start();
    FramePacer pacer;
    while (!_closing && !_launch.HasContentFaults()) {
        const double seconds = pacer.AwaitFrame(_paused ? PausedFrameRate : engine::Device::Current().targetFrameRate);
        for (const engine::WindowEvent event : _display.Window().PumpEvents()) Handle(event);
        // Events come first, as one may pause the game: `_audio` is then empty, and RunFrame would
        // dereference it.
        if (!_paused) RunFrame(seconds);
    }
    _launch.Quit();
    // Asked again after Quit, so a fault that first shows while quitting also gives Failure.
    return _launch.HasContentFaults() ? Failure : Success;
}

void GameLoop::Handle(engine::WindowEvent event) {
    using enum engine::WindowEvent;
    switch (event) {
        case FocusGained:
        case FocusLost:
            _launch.App().SetFocus(event == FocusGained);
            break;
        case Minimised:
        case Restored:
            SetPaused(event == Minimised);
            break;
        case CloseRequested:
            _closing = true;
            break;
    }
}

void GameLoop::SetPaused(bool paused) {
    // A repeated event changes nothing; otherwise a second Restored would rebuild the audio
    // device.
    if (std::exchange(_paused, paused) == paused) return;
    _launch.App().SetPaused(paused);
    if (paused) {
        _audio.reset();
    } else {
        _audio.emplace();
    }
}

void GameLoop::RunFrame(double seconds) {
    _launch.App().Step(seconds);
    _audio->Update();
    _display.Draw();
    _display.Window().Present();
}

}  // namespace app
