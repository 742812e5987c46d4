/*
 * Takes interstitials from request to payout, with two ways in. A forced call goes straight to
 * StartInterstitial, while any other runs a countdown and then hands its action to a
 * WatchAdsWindow. StartInterstitial stores the request in AdsController before the ad opens; when
 * the ad is hidden, or the editor's fake window reports back, Complete reads that request, runs
 * its action, records the view and loads the next ad. _nextTime holds the cooldown for both ways,
 * and _isDuringTryShowing turns calls away while a countdown runs.
 */
#include "game/ads/AdsInterstitialLogic.h"

#include <utility>

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/ads/FakeInterstitialUI.h"
#include "game/ads/WatchAdsWindow.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "game/startup/LoadingManager.h"
#include "game/ui/windows/InterstitialAdsTimerUI.h"
#include "game/ui/windows/UIFactory.h"
#include "services/ads/AdMediation.h"

namespace game {

namespace {

/// Seconds after a start in which no other may follow, even if this one fails.
constexpr std::int64_t BlockAfterStart = 10;

services::FullScreenAds& Interstitials() {
    return AdsController::Mediation().Interstitials();
}

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

bool IsReady() {
    // The editor counts as ready without a loaded ad, because StartInterstitial opens the fake
    // window there.
    return Device::Current().isEditor || Interstitials().IsReady(AdsController::InterstitialAdUnitId());
}

void Load() {
    // Checked on each load, so a retry that was scheduled earlier does nothing once ads are off,
    // and the chain of retries ends.
    if (AdsController::DisableAds()) return;
    Log::Info("Interstitial start loading:{}", AdsController::InterstitialAdUnitId());
    Interstitials().Load(AdsController::InterstitialAdUnitId());
}

std::string FirstNetworkName(const services::AdError& error) {
    // The list must be known to hold something before front() is called. No waterfall, no
    // responses and an unnamed first network all give an empty string.
    if (!error.waterfall || error.waterfall->responses.empty()) return {};
    return error.waterfall->responses.front().networkName.value_or("");
}

std::string WaterfallName(const services::AdError& error) {
    return error.waterfall ? error.waterfall->name : std::string();
}

/// No hidden report follows this one, so the request ends here.
void OnDisplayFailed(const std::string& /*adUnitId*/, const services::AdError& error) {
    // Undoes the StopGame of StartInterstitial; without it a failed ad would leave the game
    // stopped.
    LoadingManager::ResumeGame();
    // The action goes with the request and is not run, so an ad that failed to display pays
    // nothing.
    AdsController::GetAdsData()->Clear();
    Helper::Increment(Statistics().InterstitialFailedToDisplayAdsCounter);
    ProxyAnalytics::InterstitialFailedToDisplay(FirstNetworkName(error), WaterfallName(error));
    Log::Info("Interstitial failed to display with error code: {}", error.code);
    Load();
}

}  // namespace

void AdsInterstitialLogic::Init() {
    // Starts each launch with a cooldown. It is separate from the one on total play time that
    // IsAllowed checks.
    ResetInterstitialTime(Facade::AdsSettings().StartCooldownInterstitialAds);
}

void AdsInterstitialLogic::InitializeInterstitialAds() {
    AdsController& ads = AdsController::Instance();
    ads.Listen(Interstitials().Loaded, [this](const std::string& adUnitId, const services::AdInfo&) {
        Log::Info("Interstitial loaded: {}", adUnitId);
        // A success ends the run of failures, so the next failure waits 2 seconds again.
        _retry.Reset();
    });
    ads.Listen(Interstitials().LoadFailed,
               [this](const std::string&, const services::AdError& error) { OnLoadFailed(error); });
    ads.Listen(Interstitials().DisplayFailed, &OnDisplayFailed);
    ads.Listen(Interstitials().Hidden, [this](const std::string&, const services::AdInfo&) {
        Log::Info("OnInterstitialDismissedEvent");
        LoadingManager::ResumeGame();
        Complete();
    });
    ads.TrackRevenue(Interstitials().RevenuePaid, services::AdType::Interstitial,
                     &StatisticState::AdsInterstitialRevenue, "Interstitial revenue paid");
    // Comes after the listeners, so that the outcome of the first load is heard.
    Load();
}

void AdsInterstitialLogic::ShowInterstitialIfPossible(Action onSuccessfully, const std::string& place,
                                                      const std::string& source, bool isForce) {
    // A call made during a countdown is dropped together with its action, forced or not.
    if (_isDuringTryShowing) return;
    if (isForce) {
        TryInterstitialIfPossible(std::move(onSuccessfully), place, source);
    } else {
        TryStartCountdown(std::move(onSuccessfully), place);
    }
}

bool AdsInterstitialLogic::IsInterstitialPossible(const std::string& source, const std::string& place) const {
    if (!IsAllowed()) return false;
    if (IsReady()) return true;
    // Reported only when everything else allowed an ad, so calls turned away by a cooldown or a
    // setting do not count as a lack of ads.
    ProxyAnalytics::InterstitialNoAds(source, place);
    return false;
}

bool AdsInterstitialLogic::IsAllowed() const {
    const AdsSettingsAsset& settings = Facade::AdsSettings();
    if (AdsController::DisableAds() || Facade::State().GeneralState.IsInterstitialAdsDisabled) return false;
    if (UIFactory::IsAwake() && UIFactory::Instance().IsDisableAds()) return false;
    if (!ConditionExtensions::IsAllCompleted(settings.ConditionsInterstitialAds)) return false;
    // Compares play time summed in the saved statistics, so a new player sees no interstitial
    // until that much has been played.
    if (Statistics().TotalTimeInGameInSeconds < static_cast<double>(settings.StartCooldownInterstitialAdsFirstTime))
        return false;
    // The comparison is strict: with _nextTime at 1000, an ad is refused at 1000 and allowed from
    // 1001.
    return _nextTime < TimeManager::Timestamp();
}

void AdsInterstitialLogic::ResetInterstitialTime(std::int64_t addSeconds) {
    // ReloadTime is a marker that stands for the value in the settings; anything else is taken as
    // seconds. The result replaces the running cooldown and is not added to it, so a call can also
    // shorten it: at 1000, passing 10 sets _nextTime to 1010 whatever it was before.
    const std::int64_t seconds =
        addSeconds == ReloadTime ? Facade::AdsSettings().InterstitialAdsReloadTime : addSeconds;
    _nextTime = TimeManager::Timestamp() + seconds;
    if (seconds > 0) Log::Info("Interstitial cooldown sec left:{}", seconds);
}

void AdsInterstitialLogic::TryStartCountdown(Action onSuccessfully, const std::string& place) {
    if (!IsInterstitialPossible(FirstInterstitialPossibleSource, place)) return;
    if (UIFactory::Instance().IsActiveOnlyWatchAdsPopup()) return;

    const float delay = Facade::AdsSettings().DelayInterstitialAdsAfterCall;
    _isDuringTryShowing = true;
    InterstitialAdsTimerUI::Instance().Show(delay);
    // Tied to the controller's object, which owns this logic, because the callback uses this. It
    // runs unscaled, so a slowed or stopped game clock does not hold up the countdown.
    Tween::Delay(AdsController::Instance().Owner(), delay, [this, onSuccessfully = std::move(onSuccessfully), place] {
        OnCountdownEnded(onSuccessfully, place);
    }).Unscaled();
    ProxyAnalytics::InterstitialTimeStart();
}

void AdsInterstitialLogic::OnCountdownEnded(const Action& onSuccessfully, const std::string& place) {
    // Cleared before the window is made, as any request from here on would otherwise be turned
    // away.
    _isDuringTryShowing = false;
    InterstitialAdsTimerUI::Instance().Hide();
    // Without a window the action is dropped and never runs.
    if (WatchAdsWindow* window = UIFactory::Instance().CreateWatchAdsWindow()) {
        window->SetContent(onSuccessfully, place, AfterTimeInterstitialPossibleSource);
    }
}

void AdsInterstitialLogic::TryInterstitialIfPossible(Action onSuccessfully, const std::string& place,
                                                     const std::string& source) {
    // When no ad is possible the action is dropped, and the caller is not told.
    if (IsInterstitialPossible(source, place))
        StartInterstitial({.Place = place, .OnSuccessfully = std::move(onSuccessfully)});
}

void AdsInterstitialLogic::StartInterstitial(AdsData adsData) {
    // Blocks further starts at once, even if this one fails. Complete later replaces it with the
    // full reload time.
    ResetInterstitialTime(BlockAfterStart);
    // Must come before the ad opens, because Complete finds the place and the action only through
    // the stored request.
    AdsController::SetAdsData(std::move(adsData));
    if (Device::Current().isEditor) {
        OpenFakeWindow();
    } else if (IsReady()) {
        Helper::Increment(Statistics().InterstitialTryShowAdsCounter);
        ProxyAnalytics::InterstitialTryShow();
        Interstitials().Show(AdsController::InterstitialAdUnitId());
        LoadingManager::StopGame();
    } else {
        // The place is read back from the stored request, as adsData has been moved from.
        ProxyAnalytics::InterstitialNoAds(TryShowTimeInterstitialPossibleSource, AdsController::GetAdsData()->Place);
        Log::Info("Interstitial is not ready");
    }
}

void AdsInterstitialLogic::OpenFakeWindow() {
    // One fake window at a time; a start while one is open leaves that window as it is.
    if (_fakeWindow) return;
    _fakeWindow = UIFactory::Instance().CreateFakeInterstitialWindow();
    if (!_fakeWindow) return;
    _fakeWindow->SetContent([this] {
        // The member is emptied before Complete runs, since the action may start another ad, which
        // the check above would refuse while the old window was still set.
        if (const auto window = std::exchange(_fakeWindow, nullptr)) window->Owner().Destroy();
        Complete();
    });
}

void AdsInterstitialLogic::Complete() {
    ResetInterstitialTime(ReloadTime);
    // A copy, as the action may replace the request.
    const AdsData request = *AdsController::GetAdsData();
    if (request.OnSuccessfully) Guarded(nullptr, request.OnSuccessfully);

    const std::int64_t now = TimeManager::Timestamp();
    // Worked out before LastInterstitialShowTime is overwritten below, or the time since the
    // previous ad would be lost.
    const std::int64_t sincePrevious = Helper::GetAdsDeltaLastTime(Statistics().LastInterstitialShowTime, now);
    Helper::Increment(Statistics().InterstitialAdsCounter);
    StatisticController::Instance().SetInterstitialViewedProperty();
    ProxyAnalytics::InterstitialComplete(request.Place, sincePrevious);

    Statistics().LastInterstitialShowTime = now;
    AdsController::GetAdsData()->Clear();
    Load();
    LoadingManager::ResumeGame();
}

void AdsInterstitialLogic::OnLoadFailed(const services::AdError& error) {
    Helper::Increment(Statistics().InterstitialFailedToLoadAdsCounter);
    ProxyAnalytics::InterstitialFailedToLoad(FirstNetworkName(error), WaterfallName(error));
    Log::Info("Interstitial failed to load with error code: {}", error.code);
    // Load is itself the retry, so another failure returns here and waits twice as long, up to the
    // cap.
    _retry.Schedule(Load);
}

}  // namespace game
