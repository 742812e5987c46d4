/*
 * Keeps one list of pick-ups for the launch and searches all of it for the one closest to a point.
 */
#include "game/economy/pickups/EnemyPickUpItemsManager.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpItemList.h"

namespace game {

namespace {

struct EnemyPickUpItems : PickUpItemList {};

}  // namespace

void EnemyPickUpItemsManager::AddItem(AbstractPickUpItem& item) {
    PerLaunch<EnemyPickUpItems>().Add(item);
}

AbstractPickUpItem* EnemyPickUpItemsManager::TryGetNearestItem(Vec3 point) {
    const std::vector<AbstractPickUpItem*> items = PerLaunch<EnemyPickUpItems>().Items();
    // Squared distances give the same order without a root: 3 and 4 compare as 9 and 16.
    const auto distance = [&](const AbstractPickUpItem* item) { return GetDistance(point, item->GetPosition()); };
    // An empty list is settled first, because min_element would return its end, which must not be
    // dereferenced.
    return items.empty() ? nullptr : *std::ranges::min_element(items, {}, distance);
}

void EnemyPickUpItemsManager::Clear() {
    PerLaunch<EnemyPickUpItems>().Clear();
}

}  // namespace game
