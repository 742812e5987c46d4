#pragma once

#include "services/ads/AdMediation.h"
#include "services/ads/SecondAdNetwork.h"
#include "services/local/LocalBannerAd.h"
#include "services/local/LocalFullScreenAds.h"

namespace services {

/// Ads that are placeholders from the content's `services` folder. It always starts, and drops its key.
class LocalAdMediation final : public AdMediation {
public:
    explicit LocalAdMediation(std::string countryCode);

    /// Holds from now on, for ads that are already loaded too.
    void SetMode(AdMode mode);

    std::string Name() const override { return "local-mediation"; }
    void SetKey(const std::string& /*key*/) override {}
    void SetKeywords(const std::vector<std::string>& /*keywords*/) override {}
    void SetTestDevices(const std::vector<std::string>& /*advertisingIds*/) override {}
    void Initialise() override;
    bool IsInitialised() const override { return _initialised; }
    const AdConfiguration& Configuration() const override { return _configuration; }

    BannerAd& Banner() override { return _banner; }
    FullScreenAds& Interstitials() override { return _interstitials; }
    FullScreenAds& RewardedVideos() override { return _rewardedVideos; }

private:
    AdConfiguration _configuration;
    bool _initialised = false;
    LocalBannerAd _banner;
    LocalFullScreenAds _interstitials;
    LocalFullScreenAds _rewardedVideos;
};

/// Listens, and keeps nothing.
class LocalSecondAdNetwork final : public SecondAdNetwork {
public:
    void Start(const std::string& /*appId*/, const std::string& /*appKey*/) override {}
    void TrackRevenue(const AdInfo& /*ad*/, const std::string& /*attributionPlatform*/,
                      const std::string& /*attributionUserId*/) override {}
};

}  // namespace services
