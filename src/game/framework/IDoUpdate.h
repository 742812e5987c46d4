#pragma once

namespace game {

/// A plain object that the game controller ticks every frame. It must also be `Tracked`.
class IDoUpdate {
public:
    virtual ~IDoUpdate() = default;

    /// `delta` is the frame's scaled time.
    virtual void DoUpdate(float delta) = 0;
};

}  // namespace game
