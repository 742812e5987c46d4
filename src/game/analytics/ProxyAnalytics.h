#pragma once

#include <cstdint>
#include <string>

namespace services {
struct AdInfo;
}  // namespace services

namespace game {

struct AdRevenueAnalyticsData;

/// Every event that the game sends, and the names of its user properties. The services' reports are built on these
/// names, keys and types, so none of them may change.
class ProxyAnalytics {
public:
    static constexpr const char* TotalCoinsCount = "TotalCoins";
    static constexpr const char* TotalGemsCount = "TotalGems";
    static constexpr const char* CurrentCoinsCount = "CurrentCoins";
    static constexpr const char* CurrentGemsCount = "CurrentGems";
    static constexpr const char* PlayerSideKills = "PlayerSideKills";
    static constexpr const char* PlayerSideDeaths = "PlayerSideDeaths";
    static constexpr const char* DaysSinceInstall = "Days Since Install";
    static constexpr const char* LaunchCount = "LaunchCount";
    static constexpr const char* LastTimeStamps = "LastTimeStamps";
    static constexpr const char* RewardedViewed = "Rewarded viewed";
    static constexpr const char* InterstitialViewed = "Interstitial viewed";
    static constexpr const char* LastMiniQuest = "LastMiniQuest";
    static constexpr const char* LastMiniQuestStarted = "LastMiniQuestStarted";
    static constexpr const char* AdRevenueCurrency = "USD";

    // Progress. A mini-quest's `number` counts from 1 within its quest.

    /// `time` is the play time reached, in seconds.
    static void TimeFunnel(int time);
    /// Once per install, on the day after it.
    static void TrySendRet1();
    static void SendTutorialStep(const std::string& sequenceName, int stepId, const std::string& stepName);
    static void SendTutorialCompleted(const std::string& sequenceName, bool isForce);
    static void SendQuestCompleted(const std::string& questId, bool wasCompleted);
    static void SendMiniQuestCompleted(const std::string& questId, int number);
    static void SendLevelComplete(int levelCount);
    static void SendMiniQuestGetReward(const std::string& questId, int number, const std::string& type);
    static void SendPlayerDeath();
    static void SendPlayerKill();
    static void SendBattlePassWindowOpened(const std::string& level);
    static void SendBattlePassNewLevelReached(const std::string& level);
    static void SendBattlePassRewardReceived(const std::string& type, const std::string& header,
                                             const std::string& level);

    // Screens.

    static void SendBarModeOn();
    static void SendScoreboardModeOn();
    static void SendShopModeOn();
    static void SendSettingsModeOn();
    static void SendFinishModeOn();
    static void SendBattlePassModeOn();
    static void RateUs(const std::string& triggered);

    // Spending.

    static void SendExample(const std::string& nameBuilding, double amountSpentResources, const std::string& reason);
    static void SendObjectPurchased(const std::string& objectId, double cost);
    static void SendBuyBigClone();
    static void SendBuyGunShot();
    static void SendBuyBuff(const std::string& id);
    static void SendGemsSpend(const std::string& itemId, double value);

    // Ads. A `time` is the seconds since the previous ad of that kind.

    /// An offer of a video has become visible.
    static void RewardedVideoShown(const std::string& placementName, const std::string& source,
                                   const std::string& itemId, double value);
    static void RewardedVideoComplete(const std::string& placementName, std::int64_t time, const std::string& source,
                                      const std::string& itemId, double value);
    /// At most once in `RewardedAdsNotLoadedEventCooldown`.
    static void RewardedAdsNotLoaded();
    static void RewardedAdsFailedToLoad();
    static void RewardedAdsFailedToDisplay();
    static void InterstitialComplete(const std::string& placementName, std::int64_t time);
    static void InterstitialTimeStart();
    static void InterstitialNoAds(const std::string& source, const std::string& place);
    static void InterstitialTryShow();
    static void InterstitialFailedToLoad(const std::string& firstMediationNetwork,
                                         const std::string& waterfallInfoName);
    static void InterstitialFailedToDisplay(const std::string& firstMediationNetwork,
                                            const std::string& waterfallInfoName);
    /// Sends a milestone whenever the count of ads seen stands on one, even if it has been sent before.
    static void TrySendAdsViewed();
    static void AdRevenueCompleted(const AdRevenueAnalyticsData& record, const services::AdInfo& ad);
};

}  // namespace game
