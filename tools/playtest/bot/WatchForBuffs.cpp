#include "playtest/bot/WatchForBuffs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsRewardedLogic.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/battle/units/UnitData.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Buy.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Retreat.h"
#include "playtest/bot/Sight.h"

namespace playtest {

namespace {

// Seconds.
constexpr double LeftAlone = 60;      ///< After a press of that offer.
constexpr double BetweenVideos = 60;  ///< For help in a fight: about as long as what one gives lasts.

constexpr int Outnumbered = 2;  ///< Enemies in view, less friends.

/// The offers of help in a fight, and those that give whatever their icon shows.
constexpr std::array HelpOffers{std::string_view("PremiumButton(Clone)"), std::string_view("BuffOffer(Clone)")};
constexpr std::array ShownOffers{std::string_view("RewardOffer(Clone)"), std::string_view("ChestOffer(Clone)")};

enum class Kind { Other, Help, Coins, Ore };

template <std::size_t Count>
bool IsWithinOneOf(const engine::Object& press, const std::array<std::string_view, Count>& offers) {
    for (const engine::Object* above = press.Parent(); above; above = above->Parent()) {
        if (std::ranges::find(offers, above->Name()) != offers.end()) return true;
    }
    return false;
}

/// The coins that the offer shows, if any.
double CoinsOn(const engine::Object& press) {
    const engine::Object* icon = press.Find("Reward");
    const engine::Object* amount = press.Find("Amount");
    return icon && amount ? CoinsShown(*icon, *amount) : 0;
}

/// Whether the timers under the quest bar show the offer's icon: what it gives runs already, and would not add to it.
bool IsRunning(const engine::Object& press) {
    const engine::Object* icon = press.Find("Reward");
    const engine::Image* offered = icon ? icon->Get<engine::Image>() : nullptr;
    if (!offered || !offered->Sprite()) return false;
    for (const engine::Object* timers : Matches("BuffTimers")) {
        for (const auto& pill : timers->Children()) {
            const engine::Object* shown = pill->IsActive() ? pill->Find("Icon") : nullptr;
            const engine::Image* image = shown ? shown->Get<engine::Image>() : nullptr;
            if (image && image->Sprite() == offered->Sprite()) return true;
        }
    }
    return false;
}

/// An offer that shows coins or ore gives them; of the others, those of the reward button that show no gems give a
/// buff.
Kind KindOf(const engine::Object& press) {
    if (IsWithinOneOf(press, HelpOffers)) return Kind::Help;
    if (!IsWithinOneOf(press, ShownOffers)) return Kind::Other;
    if (CoinsOn(press) > 0) return Kind::Coins;
    const engine::Object* icon = press.Find("Reward");
    if (!icon) return Kind::Other;
    const game::QuestAsset* quest = game::QuestsController::Instance().TryGetCurrentQuestAsset();
    const auto* dig = dynamic_cast<const game::MiningQuestAsset*>(quest);
    if (dig && IsIconOf(*icon, dig->ItemAsset)) return Kind::Ore;
    if (!IsWithinOneOf(press, std::array{ShownOffers.front()}) || IsIconOf(*icon, game::Facade::Settings().GemAsset))
        return Kind::Other;
    return Kind::Help;
}

/// Whether the offer pays as a person would judge it: help where the fight needs it and no help of its kind is at
/// work, coins that buy something soon, and in a mining quest ore, which goes on its bar.
bool Pays(Kind kind, const engine::Object& press, bool wantsHelp) {
    switch (kind) {
        case Kind::Help:
            return wantsHelp && !IsRunning(press);
        case Kind::Coins:
            return BuysSomethingSoon(HeldCoins(), CoinsOn(press));
        case Kind::Ore:
            return true;
        case Kind::Other:
            return false;
    }
    return false;
}

/// A boss takes minutes to bring down, and so does a dig, with the sides coming for the miners all the while.
bool IsInAHardOrLongFight() {
    const game::UnitData& player = *game::GameController::Instance().Player().Data();
    if (!player.IsOnArena() || !game::CloneController::Instance().TryGetNearestEnemy(player)) return false;
    const game::QuestType quest = game::QuestsController::Instance().GetCurrentQuestType();
    return quest == game::QuestType::Boss || quest == game::QuestType::Mining ||
           Sight::OfTheArena().Lead() >= Outnumbered;
}

}  // namespace

bool WatchForBuffs::TryAct(Hands& hands) {
    if (!_watchesVideos || _recovery.IsRecovering() || !game::AdsRewardedLogic::IsRewardedVideoReady()) return false;
    const double now = engine::Time::UnscaledNow();
    std::erase_if(_pressed, [now](const auto& pressed) { return !pressed.first || now - pressed.second > LeftAlone; });
    const bool wantsHelp = now - _lastHelp >= BetweenVideos && IsInAHardOrLongFight();
    for (const engine::Object* column : Matches("RightButtons")) {
        for (engine::Object* press : Matches("Press")) {
            if (!press->IsWithin(*column)) continue;
            if (std::ranges::any_of(_pressed, [press](const auto& pressed) { return pressed.first.Get() == press; }))
                continue;
            const Kind kind = KindOf(*press);
            if (!Pays(kind, *press, wantsHelp) || !hands.TryTap(*press)) continue;
            _pressed.emplace_back(press, now);
            if (kind == Kind::Help) _lastHelp = now;
            return true;
        }
    }
    return false;
}

}  // namespace playtest
