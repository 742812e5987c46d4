#pragma once

#include <string>

#include "game/ads/AdLoadRetry.h"
#include "game/conditions/ConditionSubscriber.h"

namespace services {
struct AdError;
}  // namespace services

namespace game {

class FakeRewardedVideoUI;

/// Videos that the player chooses to watch for a reward. One is kept loaded, and the game is paused while it plays.
class AdsRewardedLogic {
public:
    static bool IsRewardedVideoReady();
    /// Whether the settings' conditions for offering videos have been met.
    bool IsConditionReady() const { return _conditionSubscriber.IsReady(); }

    void Init();
    /// Loads the first video, once the ad service is ready.
    void InitializeRewardedAds();

    /// Nothing happens when no video is ready. `onSuccessfully` runs only if the video is watched out, by which time
    /// its caller may be gone. The four values after it go to the analytics.
    void ActivateWithRewardedVideo(Action onSuccessfully, const std::string& placementName, const std::string& source,
                                   const std::string& itemId, double value, bool withoutConditions);

private:
    void OpenFakeWindow();
    void CloseFakeWindow();
    void Complete();
    void Dismiss();

    void OnLoadFailed(const services::AdError& error);
    void OnDisplayFailed(const services::AdError& error);

    AdLoadRetry _retry;
    ConditionSubscriber _conditionSubscriber;
    Ref<FakeRewardedVideoUI> _fakeWindow;
};

}  // namespace game
