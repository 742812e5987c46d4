/*
 * Builds the game's events, each with its fixed name and keys, and hands them to
 * AnalyticsController. Many methods go straight through SendOrdinary or SendImportant; the
 * interstitial ones pass through SendInterstitial, which adds the counters. Counters are only read
 * here, so a caller must raise them before the call or the event carries the old numbers. Several
 * ad methods end with TrySendAdsViewed, which may send a milestone as a second event. Paid ads
 * take a path of their own, through AdRevenueCompleted.
 */
#include "game/analytics/ProxyAnalytics.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/ads/AdsSettingsAsset.h"
#include "game/analytics/AnalyticsBackendProvider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"

namespace game {

namespace {

// Must stay in ascending order, as TrySendAdsViewed looks the total up with a binary search.
constexpr std::array<std::int64_t, 4> AdsViewedMilestones{5, 10, 20, 30};

// Kept per launch, so a new launch starts from 0 and does not remember when the event last went
// out.
struct Throttle {
    std::int64_t _lastRewardedAdsNotLoadedEventTime = 0;
};

StatisticState& Statistics() {
    return Facade::State().StatisticState;
}

void SendOrdinary(const std::string& name, const Parameters& parameters = {}) {
    AnalyticsController::RawEvent(name, parameters, 0);
}

// Differs from SendOrdinary only in the importance code, 1 instead of 0, which the controller
// passes on to each provider.
void SendImportant(const std::string& name, const Parameters& parameters = {}) {
    AnalyticsController::RawEvent(name, parameters, 1);
}

/// Puts the interstitials' counters between the two lists.
void SendInterstitial(const std::string& name, Parameters parameters = {}, const Parameters& after = {}) {
    // The parameters keep this order: for "INT_viewed", placement and time come first, then these
    // four counters, then whatever is in the second list. The first list came in by value, so
    // adding to it leaves the caller's alone.
    parameters.emplace_back("Int viewed", Statistics().InterstitialAdsCounter);
    parameters.emplace_back("Int tryshowed", Statistics().InterstitialTryShowAdsCounter);
    parameters.emplace_back("Int failed to load", Statistics().InterstitialFailedToLoadAdsCounter);
    parameters.emplace_back("Int failed to display", Statistics().InterstitialFailedToDisplayAdsCounter);
    parameters.insert(parameters.end(), after.begin(), after.end());
    SendOrdinary(name, parameters);
}

// Gives both failure events the same shape: the four counters, then the network and the waterfall
// name.
void SendInterstitialFailure(const std::string& name, const std::string& network, const std::string& waterfall) {
    SendInterstitial(name, {}, {{"first mediation network", network}, {"waterfall info name", waterfall}});
}

// One place for the key and its counter, so the rewarded events that carry it cannot drift apart
// in spelling.
Parameters::value_type VideosViewed() {
    return {"Rewarded viewed", Statistics().RewardedAdsCounter};
}

Parameters::value_type VideosNotDisplayed() {
    return {"RV failed to display", Statistics().RewardedFailedToDisplayAdsCounter};
}

Parameters::value_type VideosNotLoaded() {
    return {"RV failed to load", Statistics().RewardedFailedToLoadAdsCounter};
}

}  // namespace

// The time goes out both as an important event and as the "LastTimeStamps" user property.
void ProxyAnalytics::TimeFunnel(int time) {
    SendImportant("Time funnel", {{"time stamp", time}});
    AnalyticsController::SetUserProperty(LastTimeStamps, time);
}

void ProxyAnalytics::TrySendRet1() {
    // The flag is tested first and set before sending, so a second call ends here even on the same
    // day.
    if (Statistics().IsSendRet1 || !TimeManager::IsRet1()) return;
    Statistics().IsSendRet1 = true;
    SendImportant("ret_1");
}

void ProxyAnalytics::SendTutorialStep(const std::string& sequenceName, int stepId, const std::string& stepName) {
    SendImportant("Tutorial step", {{"sequence_name", sequenceName}, {"step_id", stepId}, {"step_name", stepName}});
}

// The "force" value travels as the text "true" or "false", unlike "was completed" in
// SendQuestCompleted, which is passed as a bool. The reports depend on the types, so the two must
// stay different.
void ProxyAnalytics::SendTutorialCompleted(const std::string& sequenceName, bool isForce) {
    SendImportant("Tutorial sequence completed",
                  {{"sequence_name", sequenceName}, {"force", isForce ? "true" : "false"}});
}

void ProxyAnalytics::SendQuestCompleted(const std::string& questId, bool wasCompleted) {
    SendImportant("Quest completed", {{"quest id", questId}, {"was completed", wasCompleted}});
}

void ProxyAnalytics::SendMiniQuestCompleted(const std::string& questId, int number) {
    SendImportant("Miniquest completed", {{"quest id", questId}, {"miniquest id", number}});
}

void ProxyAnalytics::SendLevelComplete(int levelCount) {
    // The count is part of the name, so level 3 is the event "level_complete_3" with no
    // parameters.
    SendImportant(fmt::format("level_complete_{}", levelCount));
}

void ProxyAnalytics::SendMiniQuestGetReward(const std::string& questId, int number, const std::string& type) {
    SendImportant("Miniquest get reward", {{"quest id", questId}, {"miniquest id", number}, {"type", type}});
}

void ProxyAnalytics::SendPlayerDeath() {
    SendImportant("Player death");
}

void ProxyAnalytics::SendPlayerKill() {
    SendImportant("Player kill");
}

void ProxyAnalytics::SendBattlePassWindowOpened(const std::string& level) {
    SendOrdinary("Open BP window", {{"BP level", level}});
}

void ProxyAnalytics::SendBattlePassNewLevelReached(const std::string& level) {
    SendOrdinary("New BP level", {{"BP level", level}});
}

void ProxyAnalytics::SendBattlePassRewardReceived(const std::string& type, const std::string& header,
                                                  const std::string& level) {
    SendOrdinary("BP reward received", {{"type", type}, {"header", header}, {"BP level", level}});
}

void ProxyAnalytics::SendBarModeOn() {
    SendImportant("Bar mode on");
}

void ProxyAnalytics::SendScoreboardModeOn() {
    SendImportant("Scoreboard mode on");
}

void ProxyAnalytics::SendShopModeOn() {
    SendImportant("Shop mode on");
}

void ProxyAnalytics::SendSettingsModeOn() {
    SendImportant("Settings mode on");
}

void ProxyAnalytics::SendFinishModeOn() {
    SendImportant("Finish mode on");
}

void ProxyAnalytics::SendBattlePassModeOn() {
    SendImportant("BattlePass mode on");
}

void ProxyAnalytics::RateUs(const std::string& triggered) {
    SendOrdinary("rate_us", {{"triggered", triggered}});
}

void ProxyAnalytics::SendExample(const std::string& nameBuilding, double amountSpentResources,
                                 const std::string& reason) {
    SendOrdinary("building_process",
                 {{"building_id", nameBuilding}, {"amount", amountSpentResources}, {"reason", reason}});
}

void ProxyAnalytics::SendObjectPurchased(const std::string& objectId, double cost) {
    SendImportant("Object purchased", {{"object id", objectId}, {"cost", cost}});
}

void ProxyAnalytics::SendBuyBigClone() {
    SendImportant("Buy big clone");
}

void ProxyAnalytics::SendBuyGunShot() {
    SendImportant("Buy gun shot");
}

void ProxyAnalytics::SendBuyBuff(const std::string& id) {
    SendImportant("Buy clone buff", {{"id", id}});
}

void ProxyAnalytics::SendGemsSpend(const std::string& itemId, double value) {
    SendImportant("Gems_spend", {{"itemId", itemId}, {"value", value}});
}

void ProxyAnalytics::RewardedVideoShown(const std::string& placementName, const std::string& source,
                                        const std::string& itemId, double value) {
    SendOrdinary("RV_impression",
                 {{"placement", placementName}, {"source", source}, {"item_id", itemId}, {"value", value}});
}

void ProxyAnalytics::RewardedVideoComplete(const std::string& placementName, std::int64_t time,
                                           const std::string& source, const std::string& itemId, double value) {
    SendOrdinary("RV_viewed", {{"placement", placementName},
                               {"time", time},
                               {"source", source},
                               {"item_id", itemId},
                               {"value", value},
                               VideosViewed(),
                               VideosNotDisplayed(),
                               VideosNotLoaded()});
    TrySendAdsViewed();
}

void ProxyAnalytics::RewardedAdsNotLoaded() {
    // A reference into the per-launch data, so the assignment below is what the next call compares
    // with; a copy would lose it.
    std::int64_t& lastSent = PerLaunch<Throttle>()._lastRewardedAdsNotLoadedEventTime;
    const std::int64_t now = TimeManager::Timestamp();
    // With a cooldown of 30, an event sent at 1000 blocks a call at 1020 and lets one at 1030
    // through, as 30 < 30 is false. A blocked call leaves the time alone, so frequent calls cannot
    // put the next event off forever, and it skips the milestone check too.
    if (now - lastSent < Facade::AdsSettings().RewardedAdsNotLoadedEventCooldown) return;
    lastSent = now;
    SendOrdinary("RV_adsnotloaded", {VideosViewed()});
    TrySendAdsViewed();
}

void ProxyAnalytics::RewardedAdsFailedToLoad() {
    SendOrdinary("RV_failed_to_load", {VideosNotLoaded()});
    TrySendAdsViewed();
}

void ProxyAnalytics::RewardedAdsFailedToDisplay() {
    SendOrdinary("RV_failed_to_display", {VideosViewed(), VideosNotDisplayed()});
    TrySendAdsViewed();
}

void ProxyAnalytics::InterstitialComplete(const std::string& placementName, std::int64_t time) {
    SendInterstitial("INT_viewed", {{"placement", placementName}, {"time", time}});
    TrySendAdsViewed();
}

void ProxyAnalytics::InterstitialTimeStart() {
    SendInterstitial("INT_timerstart");
}

void ProxyAnalytics::InterstitialNoAds(const std::string& source, const std::string& place) {
    SendInterstitial("INT_noads", {{"source", source}, {"place", place}});
}

void ProxyAnalytics::InterstitialTryShow() {
    SendInterstitial("INT_tryshow");
}

void ProxyAnalytics::InterstitialFailedToLoad(const std::string& firstMediationNetwork,
                                              const std::string& waterfallInfoName) {
    SendInterstitialFailure("INT_failed_to_load", firstMediationNetwork, waterfallInfoName);
}

void ProxyAnalytics::InterstitialFailedToDisplay(const std::string& firstMediationNetwork,
                                                 const std::string& waterfallInfoName) {
    SendInterstitialFailure("INT_failed_to_display", firstMediationNetwork, waterfallInfoName);
}

void ProxyAnalytics::TrySendAdsViewed() {
    const std::int64_t total = Statistics().GetTotalAdsCount();
    // Only an exact hit counts: a total of 10 sends "ads_viewed_10", while 9 or 11 sends nothing.
    if (!std::ranges::binary_search(AdsViewedMilestones, total)) return;
    // The sum goes as text with two decimals, so 0.5 becomes "0.50".
    const std::string revenue = fmt::format("{:.2f}", Statistics().GetTotalAdsRevenue());
    SendOrdinary(fmt::format("ads_viewed_{}", total), {{"af_currency", AdRevenueCurrency}, {"af_revenue", revenue}});
}

void ProxyAnalytics::AdRevenueCompleted(const AdRevenueAnalyticsData& record, const services::AdInfo& ad) {
    // The record reaches the controller's providers, while the ad itself goes to the backend,
    // which is not one of them and so needs its own call. Either can drop it without affecting the
    // other: the first when there are no providers yet, the second when the backend is not ready.
    AnalyticsController::AdRevenue(record);
    AnalyticsBackendProvider::SendAdImpression(ad);
}

}  // namespace game
