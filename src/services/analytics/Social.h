#pragma once

#include <functional>

namespace services {

/// The social platform, which wants to know when the game is opened.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialised() const = 0;

    /// `onStarted` comes once, in a later frame, whether or not the start worked. `onGameShown` comes when a screen of
    /// the platform's own covers the game (false) or uncovers it (true).
    virtual void Start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace services
