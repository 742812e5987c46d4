/*
 * Keeps a saved total for each item id beside a list of the pieces that hold those items. Adding a
 * piece raises the totals and collecting it lowers them, so what remains is what was never taken,
 * and Init pays that out.
 */
#include "game/economy/pickups/AutoPickUpItemManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Launch.h"
#include "game/battle/player/Player.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/pickups/PickUpItemList.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"

namespace game {

namespace {

struct AutoPickUpItems : PickUpItemList {};

StatesById<double>& Pending() {
    return Facade::State().InventoryState.PickUpItemRewardDatas;
}

void OnItemDestroyed(const AbstractPickUpItem& item) {
    // A piece destroyed without being collected leaves its amount pending, for a later Init to
    // grant.
    if (!item.IsCollected()) return;
    for (const ItemInstance& held : RewardExtensions::GetItems(item.RewardData())) {
        double& pending = Pending()[held.Id()];
        pending = std::max(pending - held.Count, 0.0);
    }
}

}  // namespace

void AutoPickUpItemManager::Init() {
    // The totals are emptied as they are read, so a second Init finds nothing to pay again.
    for (const auto& [itemId, count] : std::exchange(Pending(), {})) {
        if (count > 0) InventoryManager::AddToItem(itemId, count);
    }
}

// The reward is read here, so the piece must hold it already. The piece joins the list before the
// count is checked: with a threshold of 20, the twentieth piece can send all 20 to the player.
void AutoPickUpItemManager::AddItem(AbstractPickUpItem& item) {
    PerLaunch<AutoPickUpItems>().Add(item, OnItemDestroyed);
    for (const ItemInstance& held : RewardExtensions::GetItems(item.RewardData())) Pending()[held.Id()] += held.Count;
    TryAutoCollectAll();
}

void AutoPickUpItemManager::TryAutoCollectAll() {
    const std::vector<AbstractPickUpItem*> items = PerLaunch<AutoPickUpItems>().Items();
    if (std::ssize(items) < Facade::Settings().StartAutoCollectItemsCount) return;
    if (!GameController::IsAwake()) return;
    const PickUpCollector& collector = GameController::Instance().Player().Collector();
    for (AbstractPickUpItem* item : items) item->SetCollector(collector.PickUpCollectorData());
}

void AutoPickUpItemManager::Clear() {
    PerLaunch<AutoPickUpItems>().Clear();
}

}  // namespace game
