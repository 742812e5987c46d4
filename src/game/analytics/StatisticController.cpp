#include "game/analytics/StatisticController.h"

#include <array>

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/settings/TimeManager.h"

namespace game {

REGISTER_KIND(StatisticController);

namespace {

/// The steps of the time funnel, in seconds of play.
constexpr std::array _timesForStatistic{0, 1, 30, 60, 120, 240, 480, 960, 1800, 3600, 7200, 14400, 28800};

SideStatisticMatchState PlayerSide() {
    const auto& sides = Facade::State().MatchState.SideStatisticMatchStates;
    const auto player = sides.find(CloneSide::Player);
    return player != sides.end() ? player->second : SideStatisticMatchState{};
}

void SetHeldProperty(const std::string& property, const ItemAsset& item) {
    AnalyticsController::SetUserProperty(property, InventoryManager::GetItemCount(item.Id));
}

}  // namespace

void StatisticController::OnCreate() {
    if (!EnsureOneCopy(true)) return;
    _statisticState = &Facade::State().StatisticState;
    while (HasReachedNextFunnelStep()) ++_lastSendTimeIndex;
    Listen(InventoryManager::OnInventoryChanged(),
           [this](const std::string& itemId, double delta) { OnInventoryChanged(itemId, delta); });
    SetAllProperties();
    ProxyAnalytics::TrySendRet1();
}

void StatisticController::Update(float delta) {
    if (!_statisticState) return;
    _statisticState->TotalTimeInGameInSeconds += Time::UnscaledDelta();
    UpdateEveryOneSecond(delta);
}

void StatisticController::UpdateEveryOneSecond(float delta) {
    _currentOneSecond += delta;
    if (_currentOneSecond < 1) return;
    _currentOneSecond -= 1;

    if (HasReachedNextFunnelStep()) ProxyAnalytics::TimeFunnel(_timesForStatistic[++_lastSendTimeIndex]);
    ConditionManager::UpdateCondition();
    EveryOneSecond.Raise();
}

bool StatisticController::HasReachedNextFunnelStep() const {
    const std::size_t next = _lastSendTimeIndex + 1;
    return next < _timesForStatistic.size() && _statisticState->TotalTimeInGameInSeconds >= _timesForStatistic[next];
}

void StatisticController::OnInventoryChanged(const std::string& itemId, double delta) {
    if (delta <= 0) return;
    const GeneralSettings& settings = Facade::Settings();
    if (itemId == settings.CoinAsset->Id) {
        _statisticState->CoinsCount += delta;
        AnalyticsController::SetUserProperty(ProxyAnalytics::TotalCoinsCount, _statisticState->CoinsCount);
        SetHeldProperty(ProxyAnalytics::CurrentCoinsCount, *settings.CoinAsset);
    } else if (itemId == settings.GemAsset->Id) {
        _statisticState->GemsCount += delta;
        AnalyticsController::SetUserProperty(ProxyAnalytics::TotalGemsCount, _statisticState->GemsCount);
        SetHeldProperty(ProxyAnalytics::CurrentGemsCount, *settings.GemAsset);
    } else {
        return;
    }
    ConditionManager::UpdateCondition();
}

void StatisticController::MakeGunShoot() {
    _statisticState->GunShootCount += 1;
    ProxyAnalytics::SendBuyGunShot();
    ConditionManager::UpdateCondition();
}

void StatisticController::SpawnCloneByTrigger() {
    _statisticState->SpawnCloneByTriggerCount += 1;
    ProxyAnalytics::SendBuyBigClone();
    ConditionManager::UpdateCondition();
}

void StatisticController::SetAllProperties() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::TotalCoinsCount, _statisticState->CoinsCount);
    AnalyticsController::SetUserProperty(ProxyAnalytics::TotalGemsCount, _statisticState->GemsCount);
    SetHeldProperty(ProxyAnalytics::CurrentCoinsCount, *Facade::Settings().CoinAsset);
    SetHeldProperty(ProxyAnalytics::CurrentGemsCount, *Facade::Settings().GemAsset);
    SetPlayerSideKillsProperty();
    SetPlayerSideDeathsProperty();
    AnalyticsController::SetUserProperty(ProxyAnalytics::LastTimeStamps, _timesForStatistic[_lastSendTimeIndex]);
    TimeManager::SetTimeProperties();
    SetRewardedViewedProperty();
    SetInterstitialViewedProperty();
}

void StatisticController::SetPlayerSideKillsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::PlayerSideKills, PlayerSide().Kills);
}

void StatisticController::SetPlayerSideDeathsProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::PlayerSideDeaths, PlayerSide().Deaths);
}

void StatisticController::SetRewardedViewedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::RewardedViewed, _statisticState->RewardedAdsCounter);
}

void StatisticController::SetInterstitialViewedProperty() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::InterstitialViewed, _statisticState->InterstitialAdsCounter);
}

}  // namespace game
