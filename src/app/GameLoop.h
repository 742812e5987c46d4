#pragma once

#include <optional>

#include "app/Display.h"
#include "app/ExitStatus.h"
#include "app/GameLaunch.h"
#include "engine/audio/AudioDevice.h"

namespace app {

/// The game in a window, in real time. Minimised, it is paused and silent, as on a phone in the background.
class GameLoop {
public:
    /// Throws, with a message for the user, when the data folder is taken or the machine cannot draw.
    explicit GameLoop(const LaunchOptions& options);

    /// Runs until the window is closed, the process is interrupted or terminated, or content turns out to be at fault.
    ExitStatus Run();

private:
    void Handle(engine::WindowEvent event);
    void SetPaused(bool paused);
    void RunFrame(double seconds);

    GameLaunch _launch;
    Display _display;
    std::optional<engine::AudioDevice> _audio{std::in_place};
    bool _paused = false;
    bool _closing = false;
};

}  // namespace app
