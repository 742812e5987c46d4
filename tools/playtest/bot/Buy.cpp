#include "playtest/bot/Buy.h"

#include <charconv>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsRewardedLogic.h"
#include "game/ads/offers/AdsBuildingPlaceController.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/places/BuildingPlace.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/UnitData.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "playtest/bot/ComeDownstairs.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

bool IsOpen(const game::BuildingPlace& place) {
    return game::ConditionExtensions::IsSafeReady(place.Asset().LockPlaceCondition);
}

/// What the player holds of the item that the place is priced in.
double Held(const game::BuildingPlace& place) {
    return HeldOf(place.Asset().Cost.Id());
}

bool CanPayOff(const game::BuildingPlace& place) {
    return Held(place) >= place.LeftToBuildValue() && IsOpen(place);
}

/// Whether, once the player has paid in all that he holds, a video would pay the rest.
bool CanTopUp(const game::BuildingPlace& place, const game::AdsBuildingPlaceData& video) {
    const double missing = place.LeftToBuildValue() - Held(place);
    return missing > 0 && missing >= video.MinLeftToBuildCount && missing <= video.MaxLeftToBuildCount && IsOpen(place);
}

struct Pad {
    const game::BuildingPlace* place;
    engine::Vec3 nextStop;  ///< On the way there.
};

/// The cheapest pad that passes the test, of those that the player can reach.
template <class Test>
std::optional<Pad> CheapestPadWhere(const Test& passes) {
    std::optional<Pad> cheapest;
    for (const game::BuildingPlace* place : engine::World::Current().FindAll<game::BuildingPlace>()) {
        if (cheapest && place->LeftToBuildValue() >= cheapest->place->LeftToBuildValue()) continue;
        if (const auto stop = passes(*place) ? NextStopTowards(place->Position()) : std::nullopt)
            cheapest = Pad{place, *stop};
    }
    return cheapest;
}

/// The offer of a video on the pad, when it shows.
const engine::Object* OfferOn(const game::BuildingPlace& place) {
    for (const engine::Object* press : Matches("VideoOffer/Pop/Press")) {
        const engine::Object* icon = press->Find("Reward");
        const engine::Image* image = icon ? icon->Get<engine::Image>() : nullptr;
        if (image && image->Sprite() == place.Asset().Sprite) return press;
    }
    return nullptr;
}

}  // namespace

std::optional<float> CheapestPad(std::string_view item) {
    const auto cheapest = CheapestPadWhere(
        [item](const game::BuildingPlace& place) { return place.Asset().Cost.Id() == item && IsOpen(place); });
    return cheapest ? std::optional<float>(cheapest->place->LeftToBuildValue()) : std::nullopt;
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

double HeldOf(const std::string& item) {
    // Not by asking for the count, which would enter a new item in the inventory.
    const auto& items = game::InventoryManager::GetAllItems();
    const auto held = items.find(item);
    return held == items.end() ? 0 : held->second;
}

double HeldCoins() {
    return HeldOf(std::string(game::InventoryManager::CoinId));
}

bool BuysSomethingSoon(double held, double more) {
    constexpr double ShareOfTheWay = 0.5;
    const std::optional<float> price = CheapestPad(game::InventoryManager::CoinId);
    const double missing = price ? *price - held : 0;
    return more > 0 && missing > 0 && more >= missing * ShareOfTheWay;
}

bool Buy::TryAct(Hands& hands) {
    if (!_stint.MayGoHome()) return false;
    if (const auto cheapest = CheapestPadWhere(CanPayOff)) {
        hands.WalkTowards(cheapest->nextStop);
        return true;
    }
    return _watchesVideos && TryTopUp(hands);
}

bool Buy::TryTopUp(Hands& hands) {
    // A trip home for it alone costs more fighting than the video saves earning, and so, against a boss, does the
    // while at home that paying in takes.
    if (game::GameController::Instance().Player().Data()->IsOnArena() ||
        game::QuestsController::Instance().GetCurrentQuestType() == game::QuestType::Boss ||
        !game::AdsRewardedLogic::IsRewardedVideoReady() ||
        !game::AdsController::Instance().AdsRewardedLogic().IsConditionReady())
        return false;
    const game::AdsBuildingPlaceData& video = game::AdsBuildingPlaceController::Instance().CurrentData();
    const auto cheapest =
        CheapestPadWhere([&video](const game::BuildingPlace& place) { return CanTopUp(place, video); });
    if (!cheapest) return false;
    if (const engine::Object* offer = OfferOn(*cheapest->place); offer && hands.TryTap(*offer)) return true;
    hands.WalkTowards(cheapest->nextStop);
    return true;
}

}  // namespace playtest
