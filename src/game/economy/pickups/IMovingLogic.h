#pragma once

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

/// A timed movement of one object, which its owner advances.
class IMovingLogic {
public:
    virtual ~IMovingLogic() = default;
    virtual bool IsMoving() const = 0;

    /// Calls `onEndMoving`, which may be empty, in the step that ends the movement.
    virtual void DoUpdate(float delta, const Action& onEndMoving) = 0;
};

}  // namespace game
