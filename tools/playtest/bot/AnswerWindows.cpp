#include "playtest/bot/AnswerWindows.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsRewardedLogic.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Buy.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

struct Answer {
    std::string_view button;
    std::string_view onceShown{};  ///< What must be on the screen first, if anything.
    bool startsVideo = false;
    bool byItsCell = false;  ///< The match only marks the cell to tap, which holds it.
};

/// The best first. A window that has none of these buttons needs a row.
constexpr std::array Answers{
    Answer{.button = "RewardedAd/Close", .onceShown = "RewardedAd/Over"},
    Answer{.button = "InterstitialAd/Close"},
    Answer{.button = "NotNow"},
    Answer{.button = "OkButton"},
    Answer{.button = "DoneButton"},
    Answer{.button = "WatchButton"},
    Answer{.button = "Video/VideoButton", .startsVideo = true},
    Answer{.button = "ClaimButton"},
    Answer{.button = "Claim", .byItsCell = true},  // a prize of the battle pass whose turn it is
    Answer{.button = "CloseButton"},
};

double ReadNumber(std::string_view text) {
    double number = 0;
    const std::size_t start = text.find_first_of("0123456789");
    if (start != std::string_view::npos) std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

/// The coins that the reward cells of the window show, by their icons and amounts.
double CoinsOnShow(const engine::Object& window) {
    const game::ItemAsset* coin = game::Facade::Settings().CoinAsset;
    double coins = 0;
    for (const engine::Object* cell : Matches("Cells")) {
        if (!cell->IsWithin(window)) continue;
        for (const auto& slot : cell->Children()) {
            const engine::Object* icon = slot->Find("Icon");
            const engine::Object* amount = slot->Find("Amount");
            if (!slot->IsActive() || !icon || !amount || !icon->Get<engine::Image>()) continue;
            const engine::Sprite* sprite = icon->Get<engine::Image>()->Sprite();
            if (!coin || (sprite != coin->Sprite && sprite != coin->RewardIcon)) continue;
            for (const std::string& text : TextsUnder(*amount)) coins += ReadNumber(text);
        }
    }
    return coins;
}

/// Whether watching for the reward that the button multiplies would let the player pay off a pad that the plain reward
/// leaves out of reach.
bool PaysToWatch(const engine::Object& button) {
    double times = 0;
    for (const std::string& text : TextsUnder(button)) {
        if (const std::size_t x = text.rfind('x'); x != std::string::npos) times = ReadNumber(text.substr(x));
    }
    // The layer of the screen that holds the window, as its cells are beside the button rather than under it.
    const engine::Object* window = &button;
    while (window->Parent() && window->Parent()->Parent()) window = window->Parent();
    const double reward = CoinsOnShow(*window);
    const std::optional<float> price = CheapestPad(game::InventoryManager::CoinId);
    const auto& items = game::InventoryManager::GetAllItems();
    const auto held = items.find(std::string(game::InventoryManager::CoinId));
    const double coins = held == items.end() ? 0 : held->second;
    return times > 1 && reward > 0 && price && coins + reward < *price && coins + reward * times >= *price;
}

}  // namespace

bool AnswerWindows::TryAct(Hands& hands) {
    if (hands.CanSteer()) return false;
    for (const Answer& answer : Answers) {
        if (!answer.onceShown.empty() && Matches(answer.onceShown).empty()) continue;
        for (const engine::Object* button : Matches(answer.button)) {
            if (answer.startsVideo &&
                !(_watchesVideos && game::AdsRewardedLogic::IsRewardedVideoReady() && PaysToWatch(*button)))
                continue;
            const engine::Object* target = answer.byItsCell ? button->Parent() : button;
            if (target && hands.TryTap(*target)) return true;
        }
    }
    hands.Rest();
    return true;
}

}  // namespace playtest
