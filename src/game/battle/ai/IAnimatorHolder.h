#pragma once

#include <string_view>

#include "game/framework/Prelude.h"

namespace game {

/// The way to a unit's animator, whichever armour it wears. It must also be `Tracked`.
class IAnimatorHolder {
public:
    virtual ~IAnimatorHolder() = default;

    /// Null before the unit is equipped.
    virtual Animator* GetAnimator() const = 0;

    /// Fires one of the triggers listed for the unit's family, and resets the others.
    virtual void SetTrigger(std::string_view name) = 0;
};

}  // namespace game
