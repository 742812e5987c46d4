/*
 * Starts the ad services and holds what the banner, interstitial and rewarded logics share: unit
 * ids, the current request and the revenue reporting. Init prepares the three logics, then InitSDK
 * subscribes to the ready event, configures the mediation service and initialises it. Once that
 * reports ready, each logic sets up its ads, and the caller's onInit runs last. Revenue events
 * pass through ReportRevenue to the statistics, the analytics and the second network.
 */
#include "game/ads/AdsController.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/ads/ABManager.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/analytics/AdRevenueAnalyticsData.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "services/Services.h"
#include "services/ads/AdMediation.h"
#include "services/ads/SecondAdNetwork.h"
#include "services/analytics/Attribution.h"

namespace game {

REGISTER_KIND(AdsController);

namespace {

using services::Services;

struct Request {
    // Shared, so that whoever kept the pointer from GetAdsData sees the request emptied when it
    // ends.
    std::shared_ptr<AdsData> _adsData = std::make_shared<AdsData>();
};

}  // namespace

void AdsController::Init(Action onInit) {
    // A surplus copy must stop here, before it subscribes to anything or starts the services
    // again.
    if (!EnsureOneCopy(true)) return;
    _interstitials.Init();
    _rewardedVideos.Init();
    _banner.Init();
    InitSDK(std::move(onInit));
}

void AdsController::InitSDK(Action onInit) {
    // Subscribed before Initialise is called, so that even an immediate answer is heard.
    _sdkInitialised = Mediation().Initialised.Subscribe(
        [this, onInit = std::move(onInit)](const services::AdConfiguration& configuration) {
            // The setup below must run once: a repeat would attach the revenue listeners again and
            // count each payment twice.
            _sdkInitialised.Unsubscribe();
            OnSdkInitialised(configuration);
            if (onInit) onInit();
        });
    Mediation().SetKey(Facade::AdsSettings().AdSdkKey);
    // Each keyword is a prefix joined to its group, such as "AB_GROUP:A" or "AD_GROUP:C". On a
    // first launch this is also what draws and stores the groups.
    Mediation().SetKeywords({ABManager::KeywordABGroupKey + ABManager::GetOrCreateKeywordABGroup(),
                             ABManager::KeywordADGroupKey + ABManager::GetOrCreateKeywordADGroup()});
    Mediation().SetTestDevices(Facade::AdsSettings().TestDevices);
    Mediation().Initialise();
    Services::Current().secondAdNetwork->Start(SecondNetworkAppId(), SecondNetworkAppKey());
}

void AdsController::OnSdkInitialised(const services::AdConfiguration& configuration) {
    Log::Info("Ad consent dialog: {}", NameOf(configuration.consentDialogState));
    _banner.InitializeBannerAds();
    _interstitials.InitializeInterstitialAds();
    _rewardedVideos.InitializeRewardedAds();
}

bool AdsController::DisableAds() {
    return Facade::State().GeneralState.IsAdsDisabled;
}

void AdsController::SetDisableAds(bool disableAds) {
    Facade::State().GeneralState.IsAdsDisabled = disableAds;
    // Raised on every call with true, even if ads were off already. Turning them on again raises
    // nothing.
    if (disableAds) OnAdsDisable.Raise();
}

const std::string& AdsController::RewardedAdUnitId() {
    return Facade::AdsSettings().Android_RewardedAdUnitId;
}

const std::string& AdsController::InterstitialAdUnitId() {
    return Facade::AdsSettings().Android_InterstitialAdUnitId;
}

const std::string& AdsController::BannerAdUnitId() {
    return Facade::AdsSettings().Android_BannerAdUnitId;
}

const std::string& AdsController::SecondNetworkAppId() {
    return Facade::AdsSettings().SecondNetworkAppId;
}

const std::string& AdsController::SecondNetworkAppKey() {
    return Facade::AdsSettings().SecondNetworkAppKey;
}

const std::string& AdsController::AttributionUserId() {
    // Asked for again as long as it is empty, so an id that becomes known late is still picked up;
    // the first real one is kept.
    if (_attributionUserId.empty()) _attributionUserId = Services::Current().attribution->UserId();
    return _attributionUserId;
}

std::shared_ptr<AdsData> AdsController::GetAdsData() {
    return PerLaunch<Request>()._adsData;
}

void AdsController::SetAdsData(AdsData adsData) {
    // The old request is emptied and then replaced by a new object, so a holder of the old pointer
    // sees an empty request and not its successor. The argument is taken by value, so a copy of
    // the current request survives the clearing.
    GetAdsData()->Clear();
    PerLaunch<Request>()._adsData = std::make_shared<AdsData>(std::move(adsData));
}

services::AdMediation& AdsController::Mediation() {
    return *Services::Current().ads;
}

void AdsController::TrackRevenue(services::AdEvent<services::AdInfo>& revenuePaid, services::AdType adType,
                                 double StatisticState::*total, std::string_view debugLine) {
    Listen(revenuePaid,
           [this, adType, total, line = std::string(debugLine)](const std::string&, const services::AdInfo& ad) {
               ReportRevenue(ad, adType, Facade::State().StatisticState.*total);
               DLog(line);
           });
}

void AdsController::ReportRevenue(const services::AdInfo& ad, services::AdType adType, double& total) {
    // Zero or negative revenue leaves the total alone and makes no analytics record, but the
    // second network is still told of the ad below.
    if (ad.revenue > 0) {
        total += ad.revenue;
        const AdRevenueAnalyticsData record{.AdRevenue = ad.revenue,
                                            .Currency = ProxyAnalytics::AdRevenueCurrency,
                                            .AdType = adType,
                                            .AdUnitIdentifier = ad.adUnitIdentifier,
                                            .NetworkName = ad.networkName,
                                            .RevenuePrecision = ad.revenuePrecision,
                                            .CountryCode = Mediation().Configuration().countryCode,
                                            .Placement = ad.placement,
                                            .NetworkPlacement = ad.networkPlacement};
        ProxyAnalytics::AdRevenueCompleted(record, ad);
    }
    Services::Current().secondAdNetwork->TrackRevenue(ad, Services::Current().attribution->Name(), AttributionUserId());
}

}  // namespace game
