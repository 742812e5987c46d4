#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/conditions/ConditionData.h"
#include "game/progression/shop/ShopChestData.h"

namespace game {

/// What the ad services know the game by, and when ads may come. Times are seconds. The keys must never reach the log.
struct AdsSettingsAsset : Asset {
    void Describe(Fields& fields) override;

    std::string AdSdkKey;
    std::vector<std::string> TestDevices;  ///< Their advertising identifiers.
    std::string Android_RewardedAdUnitId;
    std::string Android_InterstitialAdUnitId;
    std::string Android_BannerAdUnitId;
    std::string SecondNetworkAppId;
    std::string SecondNetworkAppKey;

    std::int64_t StartCooldownInterstitialAdsFirstTime = 180;  ///< Of play over the whole install.
    std::int64_t StartCooldownInterstitialAds = 60;            ///< From each launch.
    std::int64_t InterstitialAdsReloadTime = 60;               ///< After an interstitial or a paid video.
    float DelayInterstitialAdsAfterCall = 2;                   ///< The countdown before the popup.
    float TimeIdleToCallInterstitial = 60;
    std::int64_t TimeAfterLastRVToShowInterstitial = 120;  ///< Without an ad of either kind.
    float TryStartInterstitialDelay = 5;                   ///< Between a trigger's attempts.
    Conditions ConditionsInterstitialAds;

    Conditions ConditionsRewardedAds;
    bool DisableBanners = false;
    Conditions ConditionsBannerAds;

    game::ShopChestData ShopChestData;

    std::string SpaceAdsButtonSource = "space";  ///< The source reported by buttons that stand in the world.
    std::string GetSkinForRVAnalyticsPlacement = "Skins";
    std::int64_t RewardedAdsNotLoadedEventCooldown = 10;
};

}  // namespace game
