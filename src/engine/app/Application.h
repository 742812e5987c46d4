#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Launch.h"
#include "engine/core/Math.h"

namespace engine {

/// One launch of the simulation: the frame and the application's events. It neither draws nor needs a display.
/// One exists at a time, and making another after it is a true relaunch.
class Application {
public:
    struct Options {
        std::vector<std::filesystem::path> contentFolders;
        std::filesystem::path dataFolder;
        IVec2 screenSize{540, 960};
        bool isEditor = false;
        std::uint64_t seed = 1;
        std::optional<double> unixTime;  ///< The wall clock at launch; the machine's clock when not given.
    };

    /// Throws when another running copy holds the data folder.
    explicit Application(const Options& options);

    /// Destroys every object, without a quit notification.
    ~Application();

    /// Runs one frame, all but the drawing.
    void Step(double realSeconds);

    void SetFocus(bool focused);
    void SetPaused(bool paused);

    /// Sends the quit notification, once.
    void Quit();

private:
    Launch _launch;
    bool _focused = true;
    bool _paused = false;
    bool _quit = false;
};

}  // namespace engine
