#include "playtest/bot/Buy.h"

#include "engine/scene/World.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/places/BuildingPlace.h"
#include "game/economy/inventory/InventoryManager.h"
#include "playtest/bot/ComeDownstairs.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

bool IsOpen(const game::BuildingPlace& place) {
    return game::ConditionExtensions::IsSafeReady(place.Asset().LockPlaceCondition);
}

bool CanPayOff(const game::BuildingPlace& place) {
    // Not by asking for the count, which would enter a new item in the inventory.
    const auto& items = game::InventoryManager::GetAllItems();
    const auto held = items.find(place.Asset().Cost.Id());
    return held != items.end() && held->second >= place.LeftToBuildValue() && IsOpen(place);
}

}  // namespace

std::optional<float> CheapestPad(std::string_view item) {
    std::optional<float> cheapest;
    for (const game::BuildingPlace* place : engine::World::Current().FindAll<game::BuildingPlace>()) {
        if (place->Asset().Cost.Id() != item || !IsOpen(*place) || (cheapest && place->LeftToBuildValue() >= *cheapest))
            continue;
        if (NextStopTowards(place->Position())) cheapest = place->LeftToBuildValue();
    }
    return cheapest;
}

bool Buy::TryAct(Hands& hands) {
    if (!_stint.MayGoHome()) return false;
    const game::BuildingPlace* cheapest = nullptr;
    engine::Vec3 nextStop;
    for (const game::BuildingPlace* place : engine::World::Current().FindAll<game::BuildingPlace>()) {
        if (cheapest && place->LeftToBuildValue() >= cheapest->LeftToBuildValue()) continue;
        if (const auto stop = CanPayOff(*place) ? NextStopTowards(place->Position()) : std::nullopt) {
            cheapest = place;
            nextStop = *stop;
        }
    }
    if (cheapest) hands.WalkTowards(nextStop);
    return cheapest != nullptr;
}

}  // namespace playtest
