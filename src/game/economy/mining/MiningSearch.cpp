// Helper's searches for mining objects.

#include <limits>

#include "game/base/teleports/Arena.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/units/UnitData.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningController.h"
#include "game/framework/Helper.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

// Objects that register themselves with the base, whether they stand or not, so the searches must
// filter them.
const MiningObjectList& BaseObjects() {
    return GameController::Instance().BaseMiningController().MiningObjects();
}

/// Null on an arena without rocks.
const MiningObjectList* ArenaObjects() {
    const Ref<MiningController>& controller = Arena::Instance().MiningController();
    return controller ? &controller->ActiveMiningObjects() : nullptr;
}

bool IsAlive(const Ref<MiningObject>& object) {
    // `Data()` is dereferenced here, so objects must be initialised before they enter either list.
    return object && !object->Data()->Health().IsDie();
}

// Finds the nearest standing object first and tests only that one against the reach. Choosing uses
// `SqrMagnitude`, while the reach uses `AttackSqrMagnitude`, so the two distances need not be
// equal. A dead searcher finds nothing.
Target TryGetNearest(const MiningObjectList& objects, const UnitData& main, float detectDistance, bool checkAngle,
                     float angle) {
    if (main.Health().IsDie()) return nullptr;
    Target result;
    float best = std::numeric_limits<float>::max();
    for (const Ref<MiningObject>& object : objects) {
        // Being alive is not enough: an object is alive as soon as `StartRespawn` is called, but
        // stays hidden until its delay is over.
        if (!IsAlive(object) || !object->IsVisible()) continue;
        const float distance = AIUnitUtils::SqrMagnitude(main, *object->Data());
        // Only a strictly greater distance is rejected, so of two equally near objects the later
        // one in the list wins. The angle is tested only for objects that pass the distance test.
        if (best < distance || (checkAngle && !AIUnitUtils::CheckEnemyInFront(main, *object->Data(), angle))) continue;
        result = object->Data();
        best = distance;
    }
    // Both sides are squared, which saves a root: a `detectDistance` of 5 accepts attack distances
    // up to 25 squared units, the limit included.
    const bool isInReach = result && AIUnitUtils::AttackSqrMagnitude(main, *result) <= detectDistance * detectDistance;
    return isInReach ? result : nullptr;
}

// Appends to `results` without clearing it, so that the caller can gather several lists into one.
void TryGetInCone(const MiningObjectList& objects, const UnitData& main, float detectDistance, float angle,
                  Targets& results) {
    if (main.Health().IsDie()) return;
    for (const Ref<MiningObject>& object : objects) {
        if (IsAlive(object) && AIUnitUtils::InCone(*object->Data(), main, angle, detectDistance)) {
            results.push_back(object->Data());
        }
    }
}

}  // namespace

Target Helper::TryGetNearestMiningObject(const UnitData& main, float detectDistance, bool checkAngle, float angle,
                                         bool withBase) {
    if (withBase) {
        // The base has priority: a find there ends the search, even if an object on the arena is
        // nearer.
        if (Target found = TryGetNearest(BaseObjects(), main, detectDistance, checkAngle, angle)) return found;
    }
    const MiningObjectList* objects = ArenaObjects();
    return objects ? TryGetNearest(*objects, main, detectDistance, checkAngle, angle) : nullptr;
}

Targets Helper::TryGetMiningObjectsInCone(const UnitData& main, float detectDistance, float angle, bool withBase) {
    Targets results;
    if (withBase) TryGetInCone(BaseObjects(), main, detectDistance, angle, results);
    // Base objects come first in the results, then those of the arena; neither group is sorted by
    // distance.
    if (const MiningObjectList* objects = ArenaObjects()) TryGetInCone(*objects, main, detectDistance, angle, results);
    return results;
}

}  // namespace game
