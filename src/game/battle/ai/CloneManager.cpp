/*
 * Deals out priorities in turn from a counter that all callers share within a launch.
 */
#include "game/battle/ai/CloneManager.h"

#include "engine/core/Launch.h"
#include "game/framework/Prelude.h"

namespace game {

int CloneManager::GetNavMeshPriority() {
    struct Priorities {
        int currentNavMeshWorkPriority = MinNavMeshWorkPriority;
    };
    int& next = PerLaunch<Priorities>().currentNavMeshWorkPriority;
    const int priority = next;
    // Handing out 48 brings the counter to 49, which becomes 1, so a priority comes round again
    // after 48 calls.
    if (++next == MaxNavMeshWorkPriority) next = MinNavMeshWorkPriority;
    return priority;
}

}  // namespace game
