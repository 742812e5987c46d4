#pragma once

namespace game {

/// Hands out avoidance priorities, so that no two agents made close together share one.
class CloneManager {
public:
    static constexpr int MinNavMeshWorkPriority = 1;
    static constexpr int MaxNavMeshWorkPriority = 49;  ///< Never handed out.
    static constexpr int FreeIdleNavMeshPriority = 0;

    static int GetNavMeshPriority();
};

}  // namespace game
