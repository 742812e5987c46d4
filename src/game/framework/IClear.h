#pragma once

namespace game {

/// A plain object with subscriptions that must end with the scene. It must also be `Tracked`.
class IClear {
public:
    virtual ~IClear() = default;
    virtual void Clear() = 0;
};

}  // namespace game
