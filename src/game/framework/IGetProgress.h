#pragma once

namespace game {

/// A source for a progress bar.
class IGetProgress {
public:
    virtual ~IGetProgress() = default;

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
};

}  // namespace game
