#pragma once

namespace services {

/// The device's own dialog that asks the player to rate the game.
class RatingDialog {
public:
    virtual ~RatingDialog() = default;

    virtual void ForceShow() = 0;
};

}  // namespace services
