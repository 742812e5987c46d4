#include "playtest/bot/Buy.h"

#include <charconv>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/places/BuildingPlace.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "playtest/SceneView.h"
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

double ReadNumber(std::string_view text) {
    double number = 0;
    const std::size_t start = text.find_first_of("0123456789");
    if (start != std::string_view::npos) std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

bool IsIconOf(const engine::Object& icon, const game::ItemAsset* item) {
    const engine::Image* image = icon.Get<engine::Image>();
    const engine::Sprite* sprite = image ? image->Sprite() : nullptr;
    return item && sprite && (sprite == item->Sprite || sprite == item->RewardIcon);
}

double CoinsShown(const engine::Object& icon, const engine::Object& amount) {
    if (!IsIconOf(icon, game::Facade::Settings().CoinAsset)) return 0;
    double coins = 0;
    for (const std::string& text : TextsUnder(amount)) coins += ReadNumber(text);
    return coins;
}

double HeldCoins() {
    const auto& items = game::InventoryManager::GetAllItems();
    const auto held = items.find(std::string(game::InventoryManager::CoinId));
    return held == items.end() ? 0 : held->second;
}

bool BuysSomethingSoon(double held, double more) {
    constexpr double ShareOfTheWay = 0.5;
    const std::optional<float> price = CheapestPad(game::InventoryManager::CoinId);
    const double missing = price ? *price - held : 0;
    return more > 0 && missing > 0 && more >= missing * ShareOfTheWay;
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
