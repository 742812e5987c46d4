#pragma once

#include "engine/core/Math.h"
#include "game/framework/Prelude.h"

namespace game {

class AbstractPickUpItem;

/// The pick-ups that clones may take.
class EnemyPickUpItemsManager {
public:
    static void AddItem(AbstractPickUpItem& item);

    /// In any area, and whether or not it has a collector; the oldest of equals. Null when there is none.
    static AbstractPickUpItem* TryGetNearestItem(Vec3 point);

    /// Squared.
    static float GetDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
    static void Clear();
};

}  // namespace game
