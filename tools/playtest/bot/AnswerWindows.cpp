#include "playtest/bot/AnswerWindows.h"

#include <array>

#include "game/ads/AdsRewardedLogic.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

struct Answer {
    std::string_view button;
    std::string_view onceShown{};  ///< What must be on the screen first, if anything.
    bool startsVideo = false;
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
    Answer{.button = "CloseButton"},
};

}  // namespace

bool AnswerWindows::TryAct(Hands& hands) {
    if (hands.CanSteer()) return false;
    for (const Answer& answer : Answers) {
        if (!answer.onceShown.empty() && Matches(answer.onceShown).empty()) continue;
        for (const engine::Object* button : Matches(answer.button)) {
            if (answer.startsVideo && !(_watchesVideos && game::AdsRewardedLogic::IsRewardedVideoReady())) continue;
            if (hands.TryTap(*button)) return true;
        }
    }
    hands.Rest();
    return true;
}

}  // namespace playtest
