#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/ads/AdsBannerLogic.h"
#include "game/ads/AdsData.h"
#include "game/ads/AdsInterstitialLogic.h"
#include "game/ads/AdsRewardedLogic.h"
#include "game/framework/Singleton.h"
#include "services/analytics/Metrics.h"

namespace services {
class AdMediation;
struct AdConfiguration;
struct AdInfo;
}  // namespace services

namespace game {

struct StatisticState;

/// The way to every ad. It lives for the launch, and owns the logic of each kind.
class AdsController : public Singleton<AdsController> {
public:
    Event<> OnAdsDisable;

    /// Starts the ad services, and calls `onInit` once they are ready. A second controller destroys itself instead.
    void Init(Action onInit);

    game::AdsBannerLogic& AdsBannerLogic() { return _banner; }
    game::AdsInterstitialLogic& AdsInterstitialLogic() { return _interstitials; }
    game::AdsRewardedLogic& AdsRewardedLogic() { return _rewardedVideos; }

    /// Whether the banner and interstitials are off for good. Rewarded videos go on.
    static bool DisableAds();
    void SetDisableAds(bool disableAds);

    static const std::string& RewardedAdUnitId();
    static const std::string& InterstitialAdUnitId();
    static const std::string& BannerAdUnitId();
    static const std::string& SecondNetworkAppId();
    static const std::string& SecondNetworkAppKey();
    const std::string& AttributionUserId();

    /// The current request; never null, and empty between ads.
    static std::shared_ptr<AdsData> GetAdsData();
    /// Empties the request that it replaces.
    static void SetAdsData(AdsData adsData);

    // For the three logics.

    static services::AdMediation& Mediation();
    /// From now on, what `revenuePaid` reports is added to `total` of the statistics and passed on to the services.
    void TrackRevenue(Event<const std::string&, const services::AdInfo&>& revenuePaid, services::AdType adType,
                      double StatisticState::*total, std::string_view debugLine);

private:
    void InitSDK(Action onInit);
    void OnSdkInitialised(const services::AdConfiguration& configuration);
    void ReportRevenue(const services::AdInfo& ad, services::AdType adType, double& total);

    game::AdsBannerLogic _banner;
    game::AdsInterstitialLogic _interstitials;
    game::AdsRewardedLogic _rewardedVideos;
    std::string _attributionUserId;
    Subscription _sdkInitialised;
};

}  // namespace game
