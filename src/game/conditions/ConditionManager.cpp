/*
 * Supplies the shared event through which condition changes reach their subscribers.
 */
#include "game/conditions/ConditionManager.h"

#include "engine/core/Launch.h"

namespace game {

Event<>& ConditionManager::OnConditionUpdated() {
    struct Updated : Event<> {};
    return PerLaunch<Updated>();
}

}  // namespace game
