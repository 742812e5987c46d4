#include "playtest/bot/WatchForBuffs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/ads/AdsRewardedLogic.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/battle/units/UnitData.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Retreat.h"

namespace playtest {

namespace {

/// The offers that help in a fight. The others pay in goods, which the reward windows weigh.
constexpr double LeftAlone = 60;  ///< Seconds after a press.

constexpr std::array FightingOffers{std::string_view("PremiumButton(Clone)"), std::string_view("BuffOffer(Clone)")};

bool IsFightingOffer(const engine::Object& button) {
    for (const engine::Object* above = button.Parent(); above; above = above->Parent()) {
        for (std::string_view offer : FightingOffers) {
            if (above->Name() == offer) return true;
        }
    }
    return false;
}

}  // namespace

bool WatchForBuffs::TryAct(Hands& hands) {
    if (!_watchesVideos || _recovery.IsRecovering() || !game::AdsRewardedLogic::IsRewardedVideoReady()) return false;
    const game::UnitData& player = *game::GameController::Instance().Player().Data();
    if (!player.IsOnArena() || !game::CloneController::Instance().TryGetNearestEnemy(player)) return false;
    const double now = engine::Time::UnscaledNow();
    std::erase_if(_pressed, [now](const auto& pressed) { return !pressed.first || now - pressed.second > LeftAlone; });
    for (const engine::Object* column : Matches("RightButtons")) {
        for (engine::Object* press : Matches("Press")) {
            if (!press->IsWithin(*column) || !IsFightingOffer(*press)) continue;
            if (std::ranges::any_of(_pressed, [press](const auto& pressed) { return pressed.first.Get() == press; }))
                continue;
            if (!hands.TryTap(*press)) continue;
            _pressed.emplace_back(press, now);
            return true;
        }
    }
    return false;
}

}  // namespace playtest
