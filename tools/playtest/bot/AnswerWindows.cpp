#include "playtest/bot/AnswerWindows.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/scene/Object.h"
#include "game/ads/AdsRewardedLogic.h"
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

/// The coins that the reward cells of the window show.
double CoinsOnShow(const engine::Object& window) {
    double coins = 0;
    for (const engine::Object* cell : Matches("Cells")) {
        if (!cell->IsWithin(window)) continue;
        for (const auto& slot : cell->Children()) {
            const engine::Object* icon = slot->Find("Icon");
            const engine::Object* amount = slot->Find("Amount");
            if (slot->IsActive() && icon && amount) coins += CoinsShown(*icon, *amount);
        }
    }
    return coins;
}

/// Whether the coins that watching adds to the reward that the button multiplies buy something soon.
bool PaysToWatch(const engine::Object& button) {
    double times = 0;
    for (const std::string& text : TextsUnder(button)) {
        if (const std::size_t x = text.rfind('x'); x != std::string::npos) times = ReadNumber(text.substr(x));
    }
    // The layer of the screen that holds the window, as its cells are beside the button rather than under it.
    const engine::Object* window = &button;
    while (window->Parent() && window->Parent()->Parent()) window = window->Parent();
    const double reward = CoinsOnShow(*window);
    return times > 1 && BuysSomethingSoon(HeldCoins() + reward, reward * (times - 1));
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
