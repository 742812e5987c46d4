#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/AdLoadRetry.h"
#include "game/ads/AdsData.h"

namespace services {
struct AdError;
}  // namespace services

namespace game {

class FakeInterstitialUI;

/// Full-screen ads at breaks in play. An offer runs a countdown and opens a popup, whose button shows the ad.
class AdsInterstitialLogic {
public:
    // The sources by which the analytics tell where an ad was found missing.
    static constexpr const char* FirstInterstitialPossibleSource = "first";
    static constexpr const char* AfterTimeInterstitialPossibleSource = "after time";
    static constexpr const char* TryShowTimeInterstitialPossibleSource = "tryshow";

    /// For `ResetInterstitialTime`: the pause that the settings ask for between two ads.
    static constexpr std::int64_t ReloadTime = -1;

    void Init();
    /// Loads the first ad, once the ad service is ready.
    void InitializeInterstitialAds();

    /// Makes an offer, or with `isForce` shows the ad at once. Nothing happens during a countdown or while no ad is
    /// possible. `onSuccessfully` may be empty; it runs when the ad closes, by which time its caller may be gone.
    void ShowInterstitialIfPossible(Action onSuccessfully, const std::string& place, const std::string& source,
                                    bool isForce);
    /// When all that is lacking is a loaded ad, the analytics are told.
    bool IsInterstitialPossible(const std::string& source, const std::string& place) const;
    /// Allows no ad until more than `addSeconds` have passed on the wall clock.
    void ResetInterstitialTime(std::int64_t addSeconds);

private:
    bool IsAllowed() const;
    void TryStartCountdown(Action onSuccessfully, const std::string& place);
    void OnCountdownEnded(const Action& onSuccessfully, const std::string& place);
    void TryInterstitialIfPossible(Action onSuccessfully, const std::string& place, const std::string& source);
    void StartInterstitial(AdsData adsData);
    void OpenFakeWindow();
    void Complete();

    void OnLoadFailed(const services::AdError& error);

    std::int64_t _nextTime = 0;  ///< The last Unix second in which no ad is allowed.
    bool _isDuringTryShowing = false;
    AdLoadRetry _retry;
    Ref<FakeInterstitialUI> _fakeWindow;
};

}  // namespace game
