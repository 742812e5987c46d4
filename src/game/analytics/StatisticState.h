#pragma once

#include <cstdint>

#include "game/save/ISaveState.h"

namespace game {

/// What the player has done over the whole install. Times of day are Unix seconds.
struct StatisticState : ISaveState {
    void Describe(Fields& fields);

    std::int64_t GetTotalAdsCount() const { return std::int64_t{InterstitialAdsCounter} + RewardedAdsCounter; }
    double GetTotalAdsRevenue() const { return AdsRewardedRevenue + AdsInterstitialRevenue + AdsBannerRevenue; }

    double TotalTimeInGameInSeconds = 0;  ///< Unscaled. A float would drift, and in the end stop growing.
    int InterstitialAdsCounter = 0;
    int InterstitialFailedToLoadAdsCounter = 0;
    int InterstitialFailedToDisplayAdsCounter = 0;
    int InterstitialTryShowAdsCounter = 0;
    int RewardedAdsCounter = 0;
    int RewardedFailedToLoadAdsCounter = 0;
    int RewardedFailedToDisplayAdsCounter = 0;
    std::int64_t LastInterstitialShowTime = 0;
    std::int64_t LastRewardedShowTime = 0;
    double AdsRewardedRevenue = 0;
    double AdsInterstitialRevenue = 0;
    double AdsBannerRevenue = 0;
    double CoinsCount = 0;  ///< Every coin ever gained; spending does not lower it.
    double GemsCount = 0;
    double GunShootCount = 0;
    double SpawnCloneByTriggerCount = 0;
    StatesById<double> BuffCounts;
    std::int64_t InstallDate = 0;  ///< 0 until it is first read.
    int LaunchCount = 0;
    bool IsSendRet1 = false;
};

}  // namespace game
