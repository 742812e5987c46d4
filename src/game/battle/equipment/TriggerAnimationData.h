#pragma once

#include <string>

#include "game/framework/Prelude.h"

namespace game {

/// A trigger that a family of units may fire, and the animator's state behind it.
struct TriggerAnimationData {
    void Describe(Fields& fields);

    std::string TriggerName;
    std::string StateName;
};

}  // namespace game
