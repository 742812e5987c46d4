#pragma once

#include "app/LaunchOptions.h"

namespace app {

/// One launch, the same for the game, its scripts and its tests: the application with its store, the services, the
/// start-up kinds and the first scene. Making another over the same data folder is a true relaunch.
class GameLaunch {
public:
    /// Runs nothing of the game yet, so other services can still be put in place. Throws when another running copy
    /// holds the data folder.
    explicit GameLaunch(const LaunchOptions& options);

    /// Runs the start-up kinds. The first scene arrives with the next frame.
    void Start();

    engine::Application& App() { return _application; }

    /// Whether any content read so far was at fault. The game should then not go on.
    bool HasContentFaults() const;

    /// Ends in the ordinary way, with the quit notification. After a content fault, all the others are reported too.
    void Quit();

private:
    engine::Application _application;
};

}  // namespace app
