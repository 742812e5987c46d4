#include "game/ads/AdsRewardedLogic.h"

#include <utility>

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/ads/FakeRewardedVideoUI.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "game/startup/LoadingManager.h"
#include "game/ui/windows/UIFactory.h"
#include "services/ads/AdMediation.h"

namespace game {

namespace {

using services::AdError;
using services::AdInfo;

services::FullScreenAds& Videos() {
    return AdsController::Mediation().RewardedVideos();
}

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

void Load() {
    Log::Info("LoadRewardedAd");
    Videos().Load(AdsController::RewardedAdUnitId());
}

}  // namespace

bool AdsRewardedLogic::IsRewardedVideoReady() {
    // The order matters: the videos are asked about only once the service has been initialised.
    return AdsController::Mediation().IsInitialised() && Videos().IsReady(AdsController::RewardedAdUnitId());
}

void AdsRewardedLogic::Init() {
    _conditionSubscriber.Init(Facade::AdsSettings().ConditionsRewardedAds, {}, {}, {}, /*clearOnDestroy=*/false);
}

void AdsRewardedLogic::InitializeRewardedAds() {
    AdsController& ads = AdsController::Instance();
    ads.Listen(Videos().Loaded, [this](const std::string& adUnitId, const AdInfo&) {
        Log::Info("Rewarded ad loaded: {}", adUnitId);
        _retry.Reset();
    });
    ads.Listen(Videos().LoadFailed, [this](const std::string&, const AdError& error) { OnLoadFailed(error); });
    ads.Listen(Videos().DisplayFailed, [this](const std::string&, const AdError& error) { OnDisplayFailed(error); });
    ads.Listen(Videos().Displayed, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad displayed"); });
    ads.Listen(Videos().Clicked, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad clicked"); });
    // Comes after a watched video as well as a broken-off one. If Complete has already cleared the
    // request, what is left to do is mainly to load the next video.
    ads.Listen(Videos().Hidden, [this](const std::string&, const AdInfo&) {
        Log::Info("OnRewardedAdDismissedEvent");
        Dismiss();
    });
    ads.Listen(Videos().RewardReceived, [this](const std::string&, const AdInfo&) {
        Log::Info("Rewarded ad received reward");
        Complete();
    });
    ads.TrackRevenue(Videos().RevenuePaid, services::AdType::Rewarded, &StatisticState::AdsRewardedRevenue,
                     "Rewarded ad revenue paid");
    // Comes after the subscriptions, so that the outcome of this first load has its listeners.
    Load();
}

void AdsRewardedLogic::ActivateWithRewardedVideo(Action onSuccessfully, const std::string& placementName,
                                                 const std::string& source, const std::string& itemId, double value,
                                                 bool withoutConditions) {
    Log::Info("ActivateWithRewardedVideo");
    // `withoutConditions` waives only the settings' conditions; a video has to be ready in either
    // case.
    if (!IsRewardedVideoReady() || !(withoutConditions || IsConditionReady())) return;

    // Must be stored before the video is shown, as Complete takes the action and the analytics
    // values from here.
    AdsController::SetAdsData({placementName, source, itemId, value, std::move(onSuccessfully)});
    if (Device::Current().isEditor) {
        OpenFakeWindow();
        return;
    }
    Log::Info("ShowRewardedVideo for placement: {}; source = {}", placementName, source);
    Videos().Show(AdsController::RewardedAdUnitId());
    // Complete and Dismiss both lift this pause.
    LoadingManager::StopGame();
}

void AdsRewardedLogic::OpenFakeWindow() {
    if (_fakeWindow) return;
    _fakeWindow = UIFactory::Instance().CreateFakeRewardedVideoWindow();
    if (_fakeWindow) _fakeWindow->SetContent([this] { Complete(); }, [this] { Dismiss(); });
}

void AdsRewardedLogic::CloseFakeWindow() {
    // The field is emptied before the window is destroyed. With no window open this does nothing,
    // so Complete and Dismiss can call it after a real video too.
    if (const auto window = std::exchange(_fakeWindow, nullptr)) window->Owner().Destroy();
}

void AdsRewardedLogic::Complete() {
    CloseFakeWindow();
    // A copy, as the action may replace the request.
    const AdsData request = *AdsController::GetAdsData();
    if (request.OnSuccessfully) Guarded(nullptr, request.OnSuccessfully);

    const std::int64_t now = TimeManager::Timestamp();
    // Worked out before LastRewardedShowTime is overwritten below; after that, the gap to the
    // previous video would be lost.
    const std::int64_t sincePrevious = Helper::GetAdsDeltaLastTime(Statistics().LastRewardedShowTime, now);
    Helper::Increment(Statistics().RewardedAdsCounter);
    StatisticController::Instance().SetRewardedViewedProperty();
    ProxyAnalytics::RewardedVideoComplete(request.Place, sincePrevious, request.Source, request.ItemId, request.Value);

    Statistics().LastRewardedShowTime = now;
    // A paid video also holds back interstitials. With the default InterstitialAdsReloadTime of
    // 60, none is allowed until more than 60 seconds from now.
    AdsController::Instance().AdsInterstitialLogic().ResetInterstitialTime(AdsInterstitialLogic::ReloadTime);
    AdsController::GetAdsData()->Clear();
    LoadingManager::ResumeGame();
}

void AdsRewardedLogic::Dismiss() {
    CloseFakeWindow();
    LoadingManager::ResumeGame();
    AdsController::GetAdsData()->Clear();
    Load();
}

// Leaves the stored request and the pause alone, since loading goes on apart from showing. The
// retry calls the free function Load and so needs no reference to this object.
void AdsRewardedLogic::OnLoadFailed(const AdError& error) {
    Helper::Increment(Statistics().RewardedFailedToLoadAdsCounter);
    ProxyAnalytics::RewardedAdsFailedToLoad();
    Log::Info("Rewarded ad failed to load with error code: {}", error.code);
    _retry.Schedule(Load);
}

// No hidden report follows this one, so the request ends here.
void AdsRewardedLogic::OnDisplayFailed(const AdError& error) {
    Log::Info("Rewarded ad failed to display with error code: {}", error.code);
    Helper::Increment(Statistics().RewardedFailedToDisplayAdsCounter);
    ProxyAnalytics::RewardedAdsFailedToDisplay();
    // Also resumes the game, which was stopped right after the call to show the video.
    Dismiss();
}

}  // namespace game
