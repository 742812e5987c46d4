/*
 * Keeps the item counts and the carried balloons in the saved state and tells listeners about
 * their changes. `Load` must come first, as it binds the state that the other calls reach through
 * `State`. Additions and withdrawals of items all pass through `AddToItem`, so rounding and events
 * are handled in one place. Balloon changes may also make the conditions be checked again.
 */
#include "game/economy/inventory/InventoryManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Launch.h"
#include "game/analytics/StatisticController.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

namespace {

// Lives for one launch. The pointer leads into the saved tree and is not owned; the flight count
// is held here and not in that tree.
struct Inventory {
    InventoryState* inventoryState = nullptr;
    Event<const std::string&, double> onInventoryChanged;
    Event<> onPlayerBalloonsChanged;
    Event<> onInventoryBalloonsChanged;
    int flightBalloonCount = 0;
};

InventoryState& State() {
    InventoryState* state = PerLaunch<Inventory>().inventoryState;
    if (!state) throw std::logic_error("The inventory is not loaded");
    return *state;
}

}  // namespace

Event<const std::string&, double>& InventoryManager::OnInventoryChanged() {
    return PerLaunch<Inventory>().onInventoryChanged;
}

Event<>& InventoryManager::OnPlayerBalloonsChanged() {
    return PerLaunch<Inventory>().onPlayerBalloonsChanged;
}

Event<>& InventoryManager::OnInventoryBalloonsChanged() {
    return PerLaunch<Inventory>().onInventoryBalloonsChanged;
}

void InventoryManager::Load() {
    // Bound before the start items are given, because adding them goes through `State`, which
    // throws on null.
    PerLaunch<Inventory>().inventoryState = &Facade::State().InventoryState;
    TryGiveStartItems();
}

void InventoryManager::TryGiveStartItems() {
    if (State().WasGiveStartItems) return;
    // The statistics must be listening by now, to count the start items as gains.
    StatisticController::Instance();
    // Set before the items are added, so a listener that leads back here cannot give them twice.
    State().WasGiveStartItems = true;
    for (const ItemInstance& item : Facade::Settings().StartItems) AddToItem(item);
}

void InventoryManager::AddToItem(const std::string& itemId, double count) {
    // Cuts toward zero on both sides: 2.7 adds 2 and -2.7 takes 2.
    const double delta = std::trunc(count);
    // A new id starts at 0 and is stored before the events are raised. Listeners thus see the new
    // count, and asking for it does not add the id again.
    State().inventoryItemDatas[itemId] += delta;
    OnInventoryChanged().Raise(itemId, delta);
    // Other items stop at the general event and do not have the conditions checked from here.
    if (Facade::Settings().IsBalloonAsset(itemId)) {
        OnInventoryBalloonsChanged().Raise();
        ConditionManager::UpdateCondition();
    }
}

double InventoryManager::GetItemCount(const std::string& itemId) {
    if (!GetAllItems().contains(itemId)) AddToItem(itemId, 0);
    // The line above has made sure of the entry, so `at` finds it.
    return GetAllItems().at(itemId);
}

const StatesById<double>& InventoryManager::GetAllItems() {
    return State().inventoryItemDatas;
}

bool InventoryManager::HasEnough(const ItemInstance& instance) {
    // Validation comes first, since `Id` throws for an amount without an item.
    return RewardExtensions::Validate(instance, true) && HasEnough(instance.Id(), instance.Count);
}

std::optional<double> InventoryManager::TryGetMaxEnough(const std::string& itemId, double needCount) {
    const double held = GetItemCount(itemId);
    // With 4 held, a need of 10 gives 4 and a need of 3 gives 3; with 0 held there is no value.
    return held >= 1 ? std::optional(std::min(needCount, held)) : std::nullopt;
}

int InventoryManager::GetCurrentPlayerBalloonsCount() {
    return static_cast<int>(State().PlayerBalloonsItems.size());
}

bool InventoryManager::CanAddPlayerBalloonsCount() {
    // With a capacity of 5, 3 carried and 1 flying leave room, while 3 carried and 2 flying do
    // not.
    return GetCurrentPlayerBalloonsCount() + FlightBalloonCount() < Facade::Settings().MaxBalloonCapacity;
}

int InventoryManager::FlightBalloonCount() {
    return PerLaunch<Inventory>().flightBalloonCount;
}

void InventoryManager::AddFlightBalloonCount(int value) {
    // The caller must add a negative value when a flight ends, or the place stays taken.
    PerLaunch<Inventory>().flightBalloonCount += value;
}

void InventoryManager::AddPlayerBalloonItem(const ItemAsset& asset) {
    State().PlayerBalloonsItems.push_back(asset.Id);
    OnPlayerBalloonsChanged().Raise();
    ConditionManager::UpdateCondition();
}

bool InventoryManager::TryGetAndWithdrawPlayerBalloonItemAsset(const ItemAsset*& asset) {
    std::vector<std::string>& stack = State().PlayerBalloonsItems;
    asset = nullptr;
    if (stack.empty()) return false;
    // Looked up before the pop, which destroys the id. An unknown id gives null but is still
    // removed, and the answer is true.
    asset = AssetsManager::TryGetItemAsset(stack.back());
    stack.pop_back();
    OnPlayerBalloonsChanged().Raise();
    return true;
}

}  // namespace game
