/*
 * Lists the install's statistics for the save, each under a key spelled like its member, and adds
 * the summed ad revenue as a derived entry.
 */
#include "game/analytics/StatisticState.h"

#include "engine/content/Fields.h"

namespace game {

// The keys are plain strings, independent of the members. Renaming a member can leave its key
// alone, whereas changing a key parts the field from values stored under the old one.
void StatisticState::Describe(Fields& fields) {
    fields.Add("TotalTimeInGameInSeconds", TotalTimeInGameInSeconds);
    fields.Add("InterstitialAdsCounter", InterstitialAdsCounter);
    fields.Add("InterstitialFailedToLoadAdsCounter", InterstitialFailedToLoadAdsCounter);
    fields.Add("InterstitialFailedToDisplayAdsCounter", InterstitialFailedToDisplayAdsCounter);
    fields.Add("InterstitialTryShowAdsCounter", InterstitialTryShowAdsCounter);
    fields.Add("RewardedAdsCounter", RewardedAdsCounter);
    fields.Add("RewardedFailedToLoadAdsCounter", RewardedFailedToLoadAdsCounter);
    fields.Add("RewardedFailedToDisplayAdsCounter", RewardedFailedToDisplayAdsCounter);
    fields.Add("LastInterstitialShowTime", LastInterstitialShowTime);
    fields.Add("LastRewardedShowTime", LastRewardedShowTime);
    fields.Add("AdsRewardedRevenue", AdsRewardedRevenue);
    fields.Add("AdsInterstitialRevenue", AdsInterstitialRevenue);
    fields.Add("AdsBannerRevenue", AdsBannerRevenue);
    fields.Add("CoinsCount", CoinsCount);
    fields.Add("GemsCount", GemsCount);
    fields.Add("GunShootCount", GunShootCount);
    fields.Add("SpawnCloneByTriggerCount", SpawnCloneByTriggerCount);
    fields.Add("BuffCounts", BuffCounts);
    fields.Add("InstallDate", InstallDate);
    fields.Add("LaunchCount", LaunchCount);
    fields.Add("IsSendRet1", IsSendRet1);
    // Computed from the three revenue fields, so no member holds it: 1.5 + 0.5 + 0.25 is passed as
    // 2.25.
    fields.Derived("GetTotalAdsRevenue", GetTotalAdsRevenue());
}

}  // namespace game
