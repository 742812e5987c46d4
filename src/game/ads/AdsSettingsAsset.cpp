/*
 * Ties each ad setting to the name under which content supplies it. The strings are separate from
 * the member names, so renaming a member leaves content valid, while changing a string breaks the
 * link. A new setting needs an entry here as well as a member.
 */
#include "game/ads/AdsSettingsAsset.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(AdsSettingsAsset);

void AdsSettingsAsset::Describe(Fields& fields) {
    fields.Add("AdSdkKey", AdSdkKey);
    fields.Add("TestDevices", TestDevices);
    fields.Add("Android_RewardedAdUnitId", Android_RewardedAdUnitId);
    fields.Add("Android_InterstitialAdUnitId", Android_InterstitialAdUnitId);
    fields.Add("Android_BannerAdUnitId", Android_BannerAdUnitId);
    fields.Add("SecondNetworkAppId", SecondNetworkAppId);
    fields.Add("SecondNetworkAppKey", SecondNetworkAppKey);
    fields.Add("StartCooldownInterstitialAdsFirstTime", StartCooldownInterstitialAdsFirstTime);
    fields.Add("StartCooldownInterstitialAds", StartCooldownInterstitialAds);
    fields.Add("InterstitialAdsReloadTime", InterstitialAdsReloadTime);
    fields.Add("DelayInterstitialAdsAfterCall", DelayInterstitialAdsAfterCall);
    // The idle trigger adds up frame times to reach this, and any touch starts it again from zero.
    fields.Add("TimeIdleToCallInterstitial", TimeIdleToCallInterstitial);
    // Despite its name, it is measured from the last interstitial too, and on the wall clock.
    fields.Add("TimeAfterLastRVToShowInterstitial", TimeAfterLastRVToShowInterstitial);
    // Both triggers use it, each with its own countdown.
    fields.Add("TryStartInterstitialDelay", TryStartInterstitialDelay);
    fields.Add("ConditionsInterstitialAds", ConditionsInterstitialAds);
    fields.Add("ConditionsRewardedAds", ConditionsRewardedAds);
    fields.Add("DisableBanners", DisableBanners);
    fields.Add("ConditionsBannerAds", ConditionsBannerAds);
    fields.Add("ShopChestData", ShopChestData);
    fields.Add("SpaceAdsButtonSource", SpaceAdsButtonSource);
    fields.Add("GetSkinForRVAnalyticsPlacement", GetSkinForRVAnalyticsPlacement);
    fields.Add("RewardedAdsNotLoadedEventCooldown", RewardedAdsNotLoadedEventCooldown);
}

}  // namespace game
