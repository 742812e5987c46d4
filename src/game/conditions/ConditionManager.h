#pragma once

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

/// Nothing polls conditions: whoever changes something that one may read raises this update.
class ConditionManager {
public:
    static Event<>& OnConditionUpdated();
    static void UpdateCondition() { OnConditionUpdated().Raise(); }
};

}  // namespace game
